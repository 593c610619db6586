// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Looking the printer up at every status test (see printer_on_demand.h).
#include "platform/print/printer_on_demand.h"

#include <utility>

namespace orthix {

PrinterOnDemand::PrinterOnDemand(Finder find) : find_(std::move(find)) {}

int PrinterOnDemand::status() {
  // The one found before is let go first: a port is closed before it is
  // opened again.
  found_.reset();
  found_ = find_();
  return found_ ? found_->status() : 0;
}

bool PrinterOnDemand::print(std::string_view printout) { return found_ ? found_->print(printout) : false; }

}  // namespace orthix
