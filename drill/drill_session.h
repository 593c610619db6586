// One drill session: the count prompt, the announcement, and a pass per word.
#pragma once

#include "app/next_step.h"
#include "app/program_state.h"
#include "console/console.h"
#include "drill/word_list.h"

namespace orthix {

NextStep run_drill_session(Console& console, ProgramState& state, WordList& word_list);

}  // namespace orthix
