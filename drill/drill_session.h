// One drill session: the count prompt, the announcement, and a pass per word.
#pragma once

#include "console/console.h"
#include "record/next_step.h"
#include "record/session_record.h"
#include "record/settings.h"
#include "record/word_list.h"

namespace orthix {

// Every answer is recorded in `session` as it is judged.
NextStep run_drill_session(Console& console, const Settings& settings, SessionRecord& session, WordList& word_list);

}  // namespace orthix
