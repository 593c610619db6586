// The whole program: the title, the start-over point, the main menu and its
// dispatch, and the way out through the closing notice.
#pragma once

#include "app/program_state.h"
#include "console/console.h"

namespace orthix {

// Runs from the title screen to the closing notice; returns the exit status
// (0). ProgramExit thrown below passes through.
int run_program(Console& console, ProgramState& state);

// Every field back to its reset value; any tone still sounding is stopped.
void reset_program_state(Console& console, ProgramState& state);

}  // namespace orthix
