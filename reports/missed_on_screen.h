// The score and the missed words, three to a row, on one screen.
#pragma once

#include "console/console.h"
#include "record/session_record.h"

namespace orthix {

void list_missed_on_screen(Console& console, const SessionRecord& session);

}  // namespace orthix
