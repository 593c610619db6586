// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The printer the console prints to: the first parallel port's status byte
// and each printout, whole, once it has ended. The host hands out the one it
// carries: the port, a print spooler, none, or a recording one.
#pragma once

#include <string_view>

namespace orthix {

// The status register reads 223 when the printer is not busy, selected, has
// paper and reports no error; any other byte, 0 for a missing port included,
// means not ready.
inline constexpr int kPrinterReady = 223;

class Printer {
 public:
  virtual ~Printer() = default;
  // kPrinterReady when the printer is ready; anything else means not ready.
  virtual int status() = 0;
  // One complete printout (a spooler sends it as one job). Returns once it
  // has been handed on or given up on: true only when the printer (or the
  // spooler) took all of it, so a refused or lost printout is never counted
  // as printed.
  virtual bool print(std::string_view printout) = 0;
};

}  // namespace orthix
