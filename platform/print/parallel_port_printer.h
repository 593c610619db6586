// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The printer on the first parallel port, through the Linux lp driver.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/printer.h"

namespace orthix {

// The port's status register (bit 7 not busy, 5 paper end, 4 selected, 3 no
// error) as the program reads it: 223 when the printer can print, otherwise
// the register itself, which is then never 223.
int port_status_byte(int status_register);

class ParallelPortPrinter : public Printer {
 public:
  // The port opened write-only and without blocking; nullptr when it does not
  // open. A printout that makes no progress for give_up_seconds is abandoned.
  static std::unique_ptr<ParallelPortPrinter> open(const std::string& path = "/dev/lp0", double give_up_seconds = 10.0);
  ~ParallelPortPrinter() override;

  ParallelPortPrinter(const ParallelPortPrinter&) = delete;
  ParallelPortPrinter& operator=(const ParallelPortPrinter&) = delete;

  int status() override;
  // Writes the printout; returns once it is written (true) or abandoned.
  bool print(std::string_view printout) override;

 private:
  ParallelPortPrinter(int fd, double give_up_seconds) : fd_(fd), give_up_seconds_(give_up_seconds) {}

  int fd_;
  double give_up_seconds_;
};

}  // namespace orthix
