// The real speaker and printer of this machine, chosen at start-up.
#pragma once

#include <memory>

#include "console/printer.h"
#include "console/speaker.h"

namespace orthix {

// The sound device when one opens, otherwise a speaker that stays silent.
std::unique_ptr<Speaker> open_speaker();
// The first parallel port, else the default print destination, else none.
std::unique_ptr<Printer> open_printer();

}  // namespace orthix
