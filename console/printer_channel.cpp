// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The printer line: the screen's fit rule, zones and tabs on 80 columns, with
// CR LF sent at once after the 80th character instead of a pending wrap.
#include "console/printer_channel.h"

namespace orthix {

void PrinterChannel::put_char(std::uint8_t code) {
  printout_ += static_cast<char>(code);
  if (++column_ > kWidth) end_line();
}

void PrinterChannel::end_line() {
  printout_ += "\r\n";
  column_ = 1;
}

std::string PrinterChannel::take_printout() {
  std::string s;
  s.swap(printout_);
  return s;
}

}  // namespace orthix
