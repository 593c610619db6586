// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading PC looks back from the terminal's cells.
#include "tests/platform/support/screen_look.h"

#include <gtest/gtest.h>

#include "platform/terminal/model/pc_palette.h"

namespace orthix::testing {

// Checks the terminal against expectations written in PC terms: text, PC colours and PC columns.
// first_difference() makes the comparison and gets its cells through a function, so mismatch() can
// use it on the live screen and row_shows() on a recorded row. Those two only look, while
// shows_screen(), cursor_as() and blinks() read output through PtyTerminal::wait_for and add a
// googletest failure once the time is up.
int terminal_colour(int pc) { return orthix::xterm256_index(pc); }

// Searches the forward mapping for the index. -1 stands for any colour that none of the sixteen
// maps to.
int pc_colour(int terminal_index) {
  for (int pc = 0; pc < 16; ++pc) {
    if (terminal_colour(pc) == terminal_index) return pc;
  }
  return -1;
}

// In 40 columns, PC columns 1, 2 and 40 start at terminal columns 1, 3 and 79. No centring margin
// is added, unlike in PtyTerminal::pc_cell, so the picture must begin at the terminal's first
// column.
int terminal_column(int pc_column, Width width) { return width == Width::forty ? 2 * pc_column - 1 : pc_column; }

// The reverse of utf8(), for well-formed input: E2 96 88 has a three-byte lead, keeps 2 from it
// and shifts in 0x16 and 0x08, giving U+2588. A sequence cut off at the end is decoded from the
// bytes present.
std::u32string characters(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < length && i + static_cast<std::size_t>(k) < s.size(); ++k) {
      c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    out += c;
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string pc_text(const PtyTerminal& t, int row, int from, int to, Width width) {
  std::string s;
  for (int c = from; c <= to; ++c) s += utf8(t.cell(row, terminal_column(c, width)).glyph);
  return s;
}

namespace {

// Where the look first differs from the cells that cell_at gives for its
// row (terminal columns from 1); empty when it does not.
template <typename CellAt>
std::string first_difference(const CellAt& cell_at, const Look& look, Width width) {
  // Decoded first so that one index step is one PC column, however many bytes the character takes.
  const std::u32string wanted = characters(look.text);
  const int halves = width == Width::forty ? 2 : 1;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    const int pc = look.column + static_cast<int>(i);
    const ScreenCell first = cell_at(terminal_column(pc, width));
    if (first.glyph != wanted[i]) return "column " + std::to_string(pc) + " shows '" + utf8(first.glyph) + "'";
    // In 40 columns the glyph is checked on the first half only, but both halves must have the
    // colours.
    for (int h = 0; h < halves; ++h) {
      const ScreenCell c = cell_at(terminal_column(pc, width) + h);
      const bool fg_ok = look.foreground == kAnyColour || c.foreground == terminal_colour(look.foreground);
      const bool bg_ok = look.background == kAnyColour || c.background == terminal_colour(look.background);
      if (!fg_ok || !bg_ok) {
        return "column " + std::to_string(pc) + " is in " + std::to_string(pc_colour(c.foreground)) + " on " +
               std::to_string(pc_colour(c.background));
      }
    }
  }
  return {};
}

}  // namespace

std::optional<std::string> mismatch(const PtyTerminal& t, const Look& look, Width width) {
  const std::string problem = first_difference([&](int x) { return t.cell(look.row, x); }, look, width);
  if (problem.empty()) return std::nullopt;
  // Counts characters, not bytes: five of them from column 10 end at 14.
  const int last = look.column + static_cast<int>(characters(look.text).size()) - 1;
  return "row " + std::to_string(look.row) + " from column " + std::to_string(look.column) + ": wanted \"" + look.text +
         "\" in " + std::to_string(look.foreground) + " on " + std::to_string(look.background) + ", shows \"" +
         pc_text(t, look.row, look.column, last, width) + "\"; " + problem;
}

// look.row plays no part here; the caller chooses which row's cells to pass.
bool row_shows(const RowCells& cells, const Look& look, Width width) {
  // Stands in for columns beyond the recorded row, so a look running past its end is compared with
  // a default blank instead of reading outside the vector.
  const ScreenCell outside{};
  const auto cell_at = [&](int x) {
    return x >= 1 && x <= static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(x - 1)] : outside;
  };
  return first_difference(cell_at, look, width).empty();
}

bool shows_screen(PtyTerminal& t, const std::vector<Look>& looks, Width width, double timeout_seconds) {
  // All looks must hold on the same screen, not one after another.
  const auto all_hold = [&] {
    for (const Look& look : looks) {
      if (mismatch(t, look, width)) return false;
    }
    return true;
  };
  if (t.wait_for(all_hold, timeout_seconds)) return true;
  // No output is read between the last failed check and this loop, so it reports on that very
  // screen, and on every look that fails, not just the first.
  for (const Look& look : looks) {
    if (const auto problem = mismatch(t, look, width)) ADD_FAILURE() << *problem;
  }
  return false;
}

namespace {

bool cursor_as(PtyTerminal& t, int row, int column, int shape, Width width, double timeout_seconds) {
  const auto right = [&] {
    const CursorState c = t.cursor();
    // Rows count from 1, so row 0 is free to mean "hidden"; column and shape are then ignored.
    if (row == 0) return !c.visible;
    return c.visible && c.row == row && c.column == terminal_column(column, width) && c.shape == shape;
  };
  if (t.wait_for(right, timeout_seconds)) return true;
  const CursorState c = t.cursor();
  ADD_FAILURE() << "wanted the cursor "
                << (row == 0 ? "hidden"
                             : "in shape " + std::to_string(shape) + " at " + std::to_string(row) + "," +
                                   std::to_string(column))
                << "; it is " << (c.visible ? "shown" : "hidden") << " at terminal " << c.row << "," << c.column
                << " in shape " << c.shape;
  return false;
}

}  // namespace

bool cursor_shows(PtyTerminal& t, int row, int column, int shape, Width width, double timeout_seconds) {
  return cursor_as(t, row, column, shape, width, timeout_seconds);
}

bool cursor_hidden(PtyTerminal& t, double timeout_seconds) {
  return cursor_as(t, 0, 0, 0, Width::eighty, timeout_seconds);
}

// The still cell shows that only the one cell blinks, not the whole area being redrawn. The glyph
// must not be a space, which would count as shown and blank at once.
bool blinks(PtyTerminal& t, int row, int column, char32_t glyph, int still_row, int still_column, Width width,
            double timeout_seconds) {
  const int x = terminal_column(column, width);
  // Taken before any waiting, so both cells must already have their final background and the still
  // one its final look when this is called.
  const ScreenCell still = t.cell(still_row, terminal_column(still_column, width));
  const int background = t.cell(row, x).background;
  bool shown = false, blank = false, moved = false;
  const bool both = t.wait_for(
      [&] {
        const ScreenCell c = t.cell(row, x);
        const ScreenCell s = t.cell(still_row, terminal_column(still_column, width));
        moved = moved || s.glyph != still.glyph || s.foreground != still.foreground || s.background != still.background;
        // Sightings on another background do not count. Glyph and blank may come in either order,
        // once each.
        if (c.background == background) {
          shown = shown || c.glyph == glyph;
          blank = blank || c.glyph == U' ';
        }
        return shown && blank;
      },
      timeout_seconds);
  EXPECT_TRUE(both) << "row " << row << ", column " << column << ": seen with its glyph " << shown << ", seen blank "
                    << blank;
  EXPECT_FALSE(moved) << "row " << still_row << ", column " << still_column << " changed meanwhile";
  return both && !moved;
}

// Takes a string because one glyph may be several bytes. Zero or a negative count gives an empty
// string.
std::string repeated(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

}  // namespace orthix::testing
