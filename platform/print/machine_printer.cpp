// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The machine's printer, found when it is used.
#include "platform/print/machine_printer.h"

#include "platform/print/cups_printer.h"
#include "platform/print/parallel_port_printer.h"
#include "platform/print/printer_on_demand.h"

namespace orthix {

std::unique_ptr<Printer> find_printer() {
  if (auto port = ParallelPortPrinter::open()) return port;
  if (auto spooler = CupsPrinter::open_default()) return spooler;
  return nullptr;
}

std::unique_ptr<Printer> make_machine_printer() { return std::make_unique<PrinterOnDemand>(find_printer); }

}  // namespace orthix
