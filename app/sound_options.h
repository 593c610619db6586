// The sound menu: switches every tone of the program on or off.
#pragma once

#include "console/console.h"
#include "record/settings.h"

namespace orthix {

void show_sound_options(Console& console, Settings& settings);

}  // namespace orthix
