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
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= picture.width; ++column) {
      const Cell& cell = picture.cell(row, column);
      const bool shown = blink_on || !cell.blink();
      const int fg = cell.foreground(), bg = cell.background();
      const int y = top + row - 1;
      if (doubled) {
        const int x = left + 2 * (column - 1);
        const TerminalCell first{cp437_left_half(cell.code), fg, bg}, second{cp437_right_half(cell.code), fg, bg};
        frame.at(y, x) = shown ? first : TerminalCell{U' ', fg, bg};
        frame.at(y, x + 1) = shown ? second : TerminalCell{U' ', fg, bg};
        if (cell.blink()) {
          frame.blinking.push_back({y, x, first});
          frame.blinking.push_back({y, x + 1, second});
        }
      } else {
        const TerminalCell glyph{cp437_glyph(cell.code), fg, bg};
        frame.at(y, left + column - 1) = shown ? glyph : TerminalCell{U' ', fg, bg};
        if (cell.blink()) frame.blinking.push_back({y, left + column - 1, glyph});
      }
    }
  }

  frame.cursor_shape = picture.cursor_shape;
  frame.cursor_visible = picture.cursor_visible && picture.cursor_row >= 1 && picture.cursor_row <= kRows;
  // While a wrap is pending the cursor stays on the last column.
  const int column = std::clamp(picture.cursor_column, 1, picture.width);
  frame.cursor_row = top + std::clamp(picture.cursor_row, 1, kRows) - 1;
  frame.cursor_column = left + (doubled ? 2 * (column - 1) : column - 1);
  return frame;
}

}  // namespace orthix
