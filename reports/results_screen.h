// The score after a session and the after-session menu.
#pragma once

#include "app/next_step.h"
#include "app/program_state.h"
#include "console/console.h"

namespace orthix {

NextStep show_results(Console& console, ProgramState& state);

}  // namespace orthix
