// The screen after a wrong answer: the right word seven times, the bee, and
// the miss recorded in missed_words.
#pragma once

#include "app/program_state.h"
#include "console/console.h"

namespace orthix {

void show_incorrect_feedback(Console& console, ProgramState& state);

}  // namespace orthix
