// The missed-word report on the printer, after a readiness check.
#pragma once

#include "app/program_state.h"
#include "console/console.h"

namespace orthix {

void print_missed_words(Console& console, ProgramState& state);

}  // namespace orthix
