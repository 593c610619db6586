// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// One key press as the PC keyboard reports it: a character code 1-255, or
// code 0 with the scan code of a key that has no character. A character
// beyond the code page comes as its unit (text_units.h) with a stand-in code,
// so whatever waits for a key sees a printable one.
#pragma once

#include <cstdint>

namespace orthix {

struct KeyPress {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  std::uint16_t beyond = 0;

  static constexpr KeyPress character(std::uint8_t c) { return KeyPress{c, 0, 0}; }
  static constexpr KeyPress special(std::uint8_t scan_code) { return KeyPress{0, scan_code, 0}; }
  // A character beyond the code page by its unit (256 and up).
  static constexpr KeyPress beyond_character(std::uint16_t unit) { return KeyPress{'?', 0, unit}; }
  constexpr bool is_character() const { return code != 0; }
  // The character with an ASCII letter upper-cased; 0 for a key without one.
  constexpr char upper_character() const {
    const char c = static_cast<char>(code);
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  constexpr bool is_scan(std::uint8_t scan_code) const { return code == 0 && scan == scan_code; }

  friend constexpr bool operator==(const KeyPress&, const KeyPress&) = default;
};

// Scan codes of the keys without a character that the program and its line
// editor know.
namespace scan {
// An unscoped enumeration with the byte as its type, so a scan code is used
// wherever a byte is.
enum Code : std::uint8_t {
  shift_tab = 15,
  f1 = 59,  // F1-F10 are 59-68
  f5 = 63,
  f10 = 68,
  home = 71,
  up = 72,
  page_up = 73,
  left = 75,
  right = 77,
  end = 79,
  down = 80,
  page_down = 81,
  insert = 82,
  del = 83,
  ctrl_left = 115,
  ctrl_right = 116,
  ctrl_end = 117,
  ctrl_page_down = 118,
  ctrl_home = 119,
  ctrl_page_up = 132,
  f11 = 133,
  f12 = 134,
};
}  // namespace scan

}  // namespace orthix
