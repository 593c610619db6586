// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What the program's screen should look like at a stop of a walk, in PC
// terms (PC rows, columns and colours), read back from the terminal: on the
// 40-column screen each PC cell spans two terminal columns, and its glyph
// stands on the first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/screen_history.h"

namespace orthix::testing {

// PC colours.
inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6, kLightGrey = 7,
                     kDarkGrey = 8, kLightGreen = 10, kLightCyan = 11, kLightRed = 12, kYellow = 14, kWhite = 15;
inline constexpr int kAnyColour = -1;

enum class Width { eighty, forty };

// A text on one row from a column, each glyph in the same PC colours.
struct Look {
  int row;
  int column;
  std::string text;             // UTF-8, one glyph a PC cell
  int foreground = kAnyColour;  // 0-15
  int background = kAnyColour;  // 0-7
};

// The xterm-256 index the terminal shows a PC colour 0-15 in.
int terminal_colour(int pc_colour);
// The PC colour an xterm-256 index shows, or -1.
int pc_colour(int terminal_index);

// The terminal column of the first half of a PC cell.
int terminal_column(int pc_column, Width width);

// UTF-8 text split into its characters.
std::u32string characters(std::string_view utf8);

// The PC cells of a row from a column, as text (first halves on 40 columns).
std::string pc_text(const PtyTerminal& t, int row, int from, int to, Width width);

// Nothing when the terminal shows the look, otherwise what it shows instead.
std::optional<std::string> mismatch(const PtyTerminal& t, const Look& look, Width width);

// Whether a recorded state of a row shows the look (its row is not looked at).
bool row_shows(const RowCells& cells, const Look& look, Width width = Width::eighty);

// Waits until the terminal shows every look at once (a whole picture, not
// the first part of one); when the time runs out, reports each look that
// does not hold as a test failure. Whether all held.
bool shows_screen(PtyTerminal& t, const std::vector<Look>& looks, Width width = Width::eighty,
                  double timeout_seconds = 10.0);

// libvterm's cursor shapes.
inline constexpr int kBlockCursor = 1, kUnderlineCursor = 2;

// Waits until the cursor shows on the PC cell in the shape; reports what it
// shows instead when the time runs out.
bool cursor_shows(PtyTerminal& t, int row, int column, int shape, Width width = Width::eighty,
                  double timeout_seconds = 5.0);
// Waits until the cursor is hidden.
bool cursor_hidden(PtyTerminal& t, double timeout_seconds = 5.0);

// Whether the PC cell is seen both with its glyph and blank on its own
// background within the time, while the still cell does not change.
bool blinks(PtyTerminal& t, int row, int column, char32_t glyph, int still_row, int still_column,
            Width width = Width::eighty, double timeout_seconds = 5.0);

// Text made of n copies of one character.
std::string repeated(std::string_view utf8, int n);

}  // namespace orthix::testing
