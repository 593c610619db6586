// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The printer line: the screen's fit rule, zones and tabs on 80 columns, with
// CR LF sent at once after the 80th character instead of a pending wrap.
#include "console/printer_channel.h"

#include "console/text_units.h"

namespace orthix {

void PrinterChannel::put_char(std::uint16_t unit) {
  if (is_beyond(unit)) {
    printout_ += units_text(std::u16string(1, static_cast<char16_t>(unit)));
  } else {
    printout_ += static_cast<char>(unit);
  }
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
