// The speed prompt: how long each word stays visible, 1 to 100.
#pragma once

#include "console/console.h"
#include "record/settings.h"

namespace orthix {

void show_speed_options(Console& console, Settings& settings);

}  // namespace orthix
