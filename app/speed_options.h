// The speed prompt: how long each word stays visible, 1 to 100.
#pragma once

#include "app/program_state.h"
#include "console/console.h"

namespace orthix {

void show_speed_options(Console& console, ProgramState& state);

}  // namespace orthix
