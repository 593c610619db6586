// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The print-zone and tab rules that the screen and the printer line share:
// from a column and a line width, whether the line ends first and how many
// blanks follow. Each caller carries the move out its own way.
#pragma once

#include <cstddef>

namespace orthix {

// The fit rule: a text that does not fit on the rest of the line starts a
// new one first, unless the position is already at the line's start.
constexpr bool starts_new_line(std::size_t length, int column, int width) {
  return column != 1 && static_cast<long>(length) > width - (column - 1);
}

struct PrintMove {
  bool end_line = false;  // end the line first
  int blanks = 0;         // then write this many blanks
};

// After write_zoned's text, with the print position at `column`: on to the
// next 14-column zone, or the line ends when no whole zone is left.
PrintMove zone_move(int column, int width);

// tab_to(n) from `column`: blanks up to column n, first ending the line when
// the position is already past it. A negative n counts as 0; an n beyond
// the width is taken modulo the width.
PrintMove tab_move(int n, int column, int width);

}  // namespace orthix
