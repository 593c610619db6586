// The sound menu: switches every tone of the program on or off.
#pragma once

#include "app/program_state.h"
#include "console/console.h"

namespace orthix {

void show_sound_options(Console& console, ProgramState& state);

}  // namespace orthix
