// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The writes of a print line, the same on the screen and on the printer: the
// fit rule, a text and its line end, a number, the print zones and tab_to.
// A device gives its column, its width, one character and its own line end
// (the screen's pending wrap and scrolling, the printer's CR LF); this class
// carries the writes out through them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/print_moves.h"
#include "console/text_helpers.h"
#include "console/text_units.h"

namespace orthix {

template <typename Device>
class PrintLine {
 public:
  void write_text(std::string_view text) {
    if (has_beyond(text)) {
      const std::u16string units = text_units(text);
      if (starts_new_line(units.size(), device().column(), device().width())) device().end_line();
      for (const char16_t unit : units) device().put_char(unit);
      return;
    }
    if (starts_new_line(text.size(), device().column(), device().width())) device().end_line();
    for (const char ch : text) device().put_char(static_cast<std::uint8_t>(ch));
  }
  void write_line(std::string_view text) {
    write_text(text);
    device().end_line();
  }
  void write_number(std::int16_t n) { write_text(format_number(n)); }
  void write_zoned(std::string_view text) {
    write_text(text);
    carry_out(zone_move(device().column(), device().width()));
  }
  void tab_to(int n) { carry_out(tab_move(n, device().column(), device().width())); }

 private:
  Device& device() { return static_cast<Device&>(*this); }
  void carry_out(PrintMove move) {
    if (move.end_line) device().end_line();
    for (int i = 0; i < move.blanks; ++i) device().put_char(' ');
  }
};

}  // namespace orthix
