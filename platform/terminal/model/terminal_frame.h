// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What a terminal of a given size shows for a PC picture: the 80 x 25 area
// centred and the rest black, a 40-column cell drawn over two terminal
// columns, blinking cells in their on or off phase, and a notice instead of
// the picture when the terminal is too small. Pure; the terminal screen draws it.
#pragma once

#include <string>
#include <vector>

#include "console/picture.h"

namespace orthix {

// A character beyond the code page stands in a terminal cell as this plus its
// unit (text_units.h): beyond every Unicode scalar, so no glyph is taken for one.
inline constexpr char32_t kUnitGlyphs = 0x110000;

struct TerminalCell {
  char32_t glyph = U' ';
  int foreground = 7;  // PC colours 0-15
  int background = 0;  // PC colours 0-7
  friend bool operator==(const TerminalCell&, const TerminalCell&) = default;
};

// Where one of the picture's blinking cells lands on the terminal, and what
// it shows in the on phase (in the off phase, a space in the same colours).
struct BlinkingCell {
  int row = 0;
  int column = 0;
  TerminalCell on;
  friend bool operator==(const BlinkingCell&, const BlinkingCell&) = default;
};

struct TerminalFrame {
  int rows = 0;
  int columns = 0;
  std::vector<TerminalCell> cells;  // rows x columns, row by row
  bool cursor_visible = false;
  int cursor_row = 0;  // terminal row and column, 0 at the top left
  int cursor_column = 0;
  CursorShape cursor_shape{};
  // The cells that change with the blink phase, row by row: a phase change
  // redraws these and nothing else.
  std::vector<BlinkingCell> blinking;

  const TerminalCell& at(int row, int column) const { return cells[index(row, column)]; }
  TerminalCell& at(int row, int column) { return cells[index(row, column)]; }
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
  }
};

// The frame for a terminal of rows x columns; blink_on: blinking cells show
// their characters (otherwise only their background).
TerminalFrame compose_frame(const Picture& picture, int rows, int columns, bool blink_on);

// The lines of the notice a terminal smaller than 80 x 25 shows.
std::vector<std::u32string> small_terminal_notice(int rows, int columns);

// Whether any cell of the picture blinks.
bool has_blinking_cells(const Picture& picture);

}  // namespace orthix
