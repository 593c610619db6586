// One drill session: the count prompt, the announcement, and a pass per word.
#pragma once

#include "console/console.h"
#include "record/answer_log.h"
#include "record/next_step.h"
#include "record/session_record.h"
#include "record/settings.h"
#include "record/spoken_words.h"
#include "record/word_source.h"

namespace orthix {

// Every answer is recorded in `session`, and handed to `log`, as it is
// judged. The words come from the built-in list, or from the own list when
// the source has one. `spoken` says whether each word is also said as it
// flashes, or said instead of shown (and again with F5 during its entry).
NextStep run_drill_session(Console& console, const Settings& settings, SessionRecord& session, WordSource& source,
                           AnswerLog& log, SpokenWords spoken = SpokenWords::off);
// The same without a lasting history, the words only shown.
NextStep run_drill_session(Console& console, const Settings& settings, SessionRecord& session, WordSource& source);

}  // namespace orthix
