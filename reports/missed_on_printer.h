// The missed-word report on the printer, after a readiness check.
#pragma once

#include "console/console.h"
#include "record/session_record.h"
#include "record/settings.h"

namespace orthix {

void print_missed_words(Console& console, const Settings& settings, const SessionRecord& session);

}  // namespace orthix
