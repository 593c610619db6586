// One drill session: the count prompt, the announcement, and a pass per word.
#pragma once

#include "console/console.h"
#include "record/answer_log.h"
#include "record/next_step.h"
#include "record/session_record.h"
#include "record/settings.h"
#include "record/word_source.h"

namespace orthix {

// Every answer is recorded in `session`, and handed to `log`, as it is
// judged. The words come from the built-in list, or from the own list when
// the source has one.
NextStep run_drill_session(Console& console, const Settings& settings, SessionRecord& session, WordSource& source,
                           AnswerLog& log);
// The same without a lasting history.
NextStep run_drill_session(Console& console, const Settings& settings, SessionRecord& session, WordSource& source);

}  // namespace orthix
