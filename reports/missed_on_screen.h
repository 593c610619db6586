// The score and the missed words, three to a row, on one screen.
#pragma once

#include "app/program_state.h"
#include "console/console.h"

namespace orthix {

void list_missed_on_screen(Console& console, const ProgramState& state);

}  // namespace orthix
