// The opening screen: two banners, the product line, the notice box and the
// falling band.
#pragma once

#include "console/console.h"

namespace orthix {

void show_title_screen(Console& console);

}  // namespace orthix
