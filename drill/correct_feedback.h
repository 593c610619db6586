// The screen after a right answer: colour passes with falling tones; adds one
// to score.
#pragma once

#include "app/program_state.h"
#include "console/console.h"

namespace orthix {

void show_correct_feedback(Console& console, ProgramState& state);

}  // namespace orthix
