// The score after a session and the after-session menu.
#pragma once

#include "console/console.h"
#include "record/next_step.h"
#include "record/session_record.h"
#include "record/settings.h"

namespace orthix {

// Loops over the score screen and the after-session menu until the user
// starts over or quits.
NextStep show_results(Console& console, const Settings& settings, const SessionRecord& session);

}  // namespace orthix
