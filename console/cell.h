// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// One character cell of the text screen: a code-page-437 character code and a
// PC attribute byte (bits 0-3 foreground, 4-6 background, 7 blink), and for a
// character beyond the code page its unit (text_units.h; 0 for none), with
// the stand-in code beside it.
#pragma once

#include <cstdint>

namespace orthix {

struct Cell {
  std::uint8_t code = 32;
  std::uint8_t attribute = 0x07;
  std::uint16_t beyond = 0;

  static constexpr Cell make(std::uint8_t code, int fg, int bg, bool blink) {
    return Cell{code, static_cast<std::uint8_t>((fg & 0x0F) | ((bg & 0x07) << 4) | (blink ? 0x80 : 0)), 0};
  }
  constexpr int foreground() const { return attribute & 0x0F; }
  constexpr int background() const { return (attribute >> 4) & 0x07; }
  constexpr bool blink() const { return (attribute & 0x80) != 0; }

  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

static_assert(sizeof(Cell) == 4, "a cell is a character byte, an attribute byte and a unit beyond the code page");

}  // namespace orthix
