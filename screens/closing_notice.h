// The last screen of every run.
#pragma once

#include "console/console.h"

namespace orthix {

void show_closing_notice(Console& console);

}  // namespace orthix
