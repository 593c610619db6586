// The two instruction pages: how the drill works, then the disclaimer.
#pragma once

#include "console/console.h"

namespace orthix {

void show_instructions(Console& console);

}  // namespace orthix
