// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Lays the PC picture out on the terminal's grid.
#include "platform/terminal/model/terminal_frame.h"

#include <algorithm>

#include "console/cp437_table.h"
#include "platform/terminal/model/cp437_glyphs.h"

namespace orthix {
namespace {

std::u32string ascii(const std::string& s) { return std::u32string(s.begin(), s.end()); }

void place_notice(TerminalFrame& frame) {
  const std::vector<std::u32string> lines = small_terminal_notice(frame.rows, frame.columns);
  const int count = static_cast<int>(lines.size());
  const int top = std::max(0, (frame.rows - count) / 2);
  for (int i = 0; i < count && top + i < frame.rows; ++i) {
    const std::u32string& line = lines[static_cast<std::size_t>(i)];
    const int length = static_cast<int>(line.size());
    const int left = std::max(0, (frame.columns - length) / 2);
    for (int j = 0; j < length && left + j < frame.columns; ++j) {
      frame.at(top + i, left + j) = TerminalCell{line[static_cast<std::size_t>(j)], 7, 0};
    }
  }
}

}  // namespace

std::vector<std::u32string> small_terminal_notice(int rows, int columns) {
  return {U"ORTHIX needs a terminal of 80 \u00D7 25.",
          ascii("This one is " + std::to_string(columns)) + U" \u00D7 " + ascii(std::to_string(rows)) + U".",
          U"Please enlarge it."};
}

bool has_blinking_cells(const Picture& picture) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= picture.width; ++column) {
      if (picture.cell(row, column).blink()) return true;
    }
  }
  return false;
}

namespace {

// One PC cell at terminal row y and column x: over two columns in a
// 40-column picture, its halves the two halves of the doubled glyph.
void place_cell(TerminalFrame& frame, const Cell& cell, int y, int x, bool doubled, bool blink_on) {
  const bool shown = blink_on || !cell.blink();
  const int fg = cell.foreground();
  const int bg = cell.background();
  const TerminalCell blank{U' ', fg, bg};
  // A character beyond the code page is a letter: doubled, a blank follows it.
  const char32_t beyond = cell.beyond != 0 ? kUnitGlyphs + cell.beyond : 0;
  if (doubled) {
    const TerminalCell first{beyond != 0 ? beyond : cp437_left_half(cell.code), fg, bg};
    const TerminalCell second{beyond != 0 ? U' ' : cp437_right_half(cell.code), fg, bg};
    frame.at(y, x) = shown ? first : blank;
    frame.at(y, x + 1) = shown ? second : blank;
    if (cell.blink()) {
      frame.blinking.push_back({y, x, first});
      frame.blinking.push_back({y, x + 1, second});
    }
    return;
  }
  const TerminalCell glyph{beyond != 0 ? beyond : cp437_glyph(cell.code), fg, bg};
  frame.at(y, x) = shown ? glyph : blank;
  if (cell.blink()) frame.blinking.push_back({y, x, glyph});
}

// The picture's cursor on the terminal, its area's top left at (top, left).
void place_cursor(TerminalFrame& frame, const Picture& picture, int top, int left) {
  const bool doubled = picture.width == 40;
  frame.cursor_shape = picture.cursor_shape;
  frame.cursor_visible = picture.cursor_visible && picture.cursor_row >= 1 && picture.cursor_row <= kRows;
  // While a wrap is pending the cursor stays on the last column.
  const int column = std::clamp(picture.cursor_column, 1, picture.width);
  frame.cursor_row = top + std::clamp(picture.cursor_row, 1, kRows) - 1;
  frame.cursor_column = left + (doubled ? 2 * (column - 1) : column - 1);
}

}  // namespace

TerminalFrame compose_frame(const Picture& picture, int rows, int columns, bool blink_on) {
  TerminalFrame frame;
  frame.rows = std::max(rows, 0);
  frame.columns = std::max(columns, 0);
  frame.cells.assign(static_cast<std::size_t>(frame.rows) * static_cast<std::size_t>(frame.columns),
                     TerminalCell{U' ', 7, 0});
  if (frame.rows < kRows || frame.columns < kMaxColumns) {
    place_notice(frame);
    return frame;
  }

  const int top = (frame.rows - kRows) / 2;
  const int left = (frame.columns - kMaxColumns) / 2;
  const bool doubled = picture.width == 40;
  const int step = doubled ? 2 : 1;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= picture.width; ++column) {
      place_cell(frame, picture.cell(row, column), top + row - 1, left + step * (column - 1), doubled, blink_on);
    }
  }
  place_cursor(frame, picture, top, left);
  return frame;
}

}  // namespace orthix
