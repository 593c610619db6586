// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The machine's printer, looked up at every status test: a printer or print
// server that comes up while the program runs is found at the next test, and
// one that went away is noticed. Nothing is looked up before the first test.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "console/printer.h"

namespace orthix {

class PrinterOnDemand : public Printer {
 public:
  using Finder = std::function<std::unique_ptr<Printer>()>;
  // `find` gives the printer as it stands now, or nullptr when there is none.
  explicit PrinterOnDemand(Finder find);

  // Looks the printer up afresh and reads its status; 0 when none is found.
  int status() override;
  // The printout goes to the printer the last status test found; with none
  // it is not printed.
  bool print(std::string_view printout) override;

  // The printer the last status test found, nullptr when none (or before any).
  Printer* found() const { return found_.get(); }

 private:
  Finder find_;
  std::unique_ptr<Printer> found_;
};

}  // namespace orthix
