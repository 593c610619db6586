// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Laying the PC picture out on terminals of various sizes.
#include "platform/terminal/model/terminal_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "console/text_units.h"

namespace orthix {
namespace {

// Each test starts from a fresh Picture, changes it, and compares the composed frame cell by cell.
// Picture rows and columns count from 1, those of TerminalFrame::at from 0.
struct PictureFixture : ::testing::Test {
  Picture picture{};

  void put(int row, int column, std::uint8_t code, int fg, int bg, bool blink = false) {
    picture.cell(row, column) = Cell::make(code, fg, bg, blink);
  }
  // Joins the glyphs of one frame row, counted from 0, so that a test can search for text without
  // regard to colours.
  static std::u32string row_text(const TerminalFrame& f, int row) {
    std::u32string s;
    for (int c = 0; c < f.columns; ++c) s += f.at(row, c).glyph;
    return s;
  }
};

TEST_F(PictureFixture, CentresThePictureAndBlacksOutTheRest) {
  put(1, 1, 'A', 15, 1);
  // The last cell of the picture, code 219 being the full block. It lands on row 2 + 24 = 26 and
  // column 10 + 79 = 89.
  put(25, 80, 219, 14, 4);
  const TerminalFrame f = compose_frame(picture, 30, 101, true);
  ASSERT_EQ(f.rows, 30);
  ASSERT_EQ(f.columns, 101);
  // (30 - 25) / 2 = 2 rows above, (101 - 80) / 2 = 10 columns to the left.
  EXPECT_EQ(f.at(2, 10), (TerminalCell{U'A', 15, 1}));
  EXPECT_EQ(f.at(26, 89), (TerminalCell{U'█', 14, 4}));
  // The picture covers rows 2 to 26 and columns 10 to 89. Four of these cells touch its edges from
  // outside, one on each side, and two are corners of the terminal. The odd spare column goes to
  // the right: 10 on the left, 11 on the right.
  for (const auto& [r, c] : {std::pair{0, 0}, {1, 50}, {2, 9}, {2, 90}, {27, 50}, {29, 100}}) {
    EXPECT_EQ(f.at(r, c), (TerminalCell{U' ', 7, 0})) << r << "," << c;
  }
}

TEST_F(PictureFixture, ACharacterBeyondTheCodePageTakesOneCellOrTwoWhenDoubled) {
  const TextUnit l_stroke = beyond_unit("\u0142");
  Cell beyond = Cell::make(kBeyondStandIn, 0, 7, false);
  beyond.beyond = l_stroke;
  picture.cell(12, 20) = beyond;
  EXPECT_EQ(compose_frame(picture, 25, 80, true).at(11, 19), (TerminalCell{kUnitGlyphs + l_stroke, 0, 7}));
  picture.width = 40;
  const TerminalFrame doubled = compose_frame(picture, 25, 80, true);
  // Column 20 of a 40-column picture starts at 2 * 20 - 2 = 38. The character is drawn once, and
  // the second half is a blank in the same colours.
  EXPECT_EQ(doubled.at(11, 38), (TerminalCell{kUnitGlyphs + l_stroke, 0, 7}));
  EXPECT_EQ(doubled.at(11, 39), (TerminalCell{U' ', 0, 7}));
}

TEST_F(PictureFixture, FortyColumnCellsSpanTwoTerminalColumns) {
  picture.width = 40;
  put(12, 10, 219, 7, 1);
  put(12, 11, 'w', 0, 7);
  put(13, 40, 254, 7, 1);
  const TerminalFrame f = compose_frame(picture, 25, 80, true);
  // Cell c lies on terminal columns 2c-1 and 2c (0-based 2c-2 and 2c-1).
  EXPECT_EQ(f.at(11, 18), (TerminalCell{U'█', 7, 1}));
  // The full block fills both halves so that bars stay solid. The letter and the small square
  // below are followed by a blank instead.
  EXPECT_EQ(f.at(11, 19), (TerminalCell{U'█', 7, 1}));
  EXPECT_EQ(f.at(11, 20), (TerminalCell{U'w', 0, 7}));
  EXPECT_EQ(f.at(11, 21), (TerminalCell{U' ', 0, 7}));
  EXPECT_EQ(f.at(12, 78), (TerminalCell{U'■', 7, 1}));
  EXPECT_EQ(f.at(12, 79), (TerminalCell{U' ', 7, 1}));
}

TEST_F(PictureFixture, BlinkingCellsShowOnlyTheirBackgroundInTheOffPhase) {
  put(18, 34, 'G', 14, 1, true);
  put(18, 35, 'O', 14, 1, false);
  const TerminalFrame on = compose_frame(picture, 25, 80, true);
  const TerminalFrame off = compose_frame(picture, 25, 80, false);
  EXPECT_EQ(on.at(17, 33), (TerminalCell{U'G', 14, 1}));
  // Only the glyph goes: the cell keeps its foreground 14 although nothing is drawn with it.
  EXPECT_EQ(off.at(17, 33), (TerminalCell{U' ', 14, 1}));
  EXPECT_EQ(off.at(17, 34), (TerminalCell{U'O', 14, 1}));
  EXPECT_TRUE(has_blinking_cells(picture));
  picture.cell(18, 34) = Cell::make('G', 14, 1, false);
  EXPECT_FALSE(has_blinking_cells(picture));
}

TEST_F(PictureFixture, TheCursorStandsAtThePrintPosition) {
  picture.cursor_visible = true;
  picture.cursor_row = 13;
  picture.cursor_column = 15;
  picture.cursor_shape = {0, 7};
  TerminalFrame f = compose_frame(picture, 27, 82, true);
  EXPECT_TRUE(f.cursor_visible);
  // One spare row above and one spare column to the left turn the 1-based 13 and 15 into the same
  // numbers counted from 0.
  EXPECT_EQ(f.cursor_row, 13);
  EXPECT_EQ(f.cursor_column, 15);
  EXPECT_EQ(f.cursor_shape, (CursorShape{0, 7}));

  picture.width = 40;  // the glyph of a doubled cell starts on its first column
  f = compose_frame(picture, 25, 80, true);
  EXPECT_EQ(f.cursor_column, 28);

  picture.cursor_column = 41;  // a pending wrap keeps the cursor on the last column
  f = compose_frame(picture, 25, 80, true);
  // Column 41 is held to 40, which starts at 2 * 40 - 2 = 78.
  EXPECT_EQ(f.cursor_column, 78);

  picture.cursor_visible = false;
  EXPECT_FALSE(compose_frame(picture, 25, 80, true).cursor_visible);
}

TEST_F(PictureFixture, ASmallTerminalShowsANoticeNamingBothSizes) {
  put(1, 1, 'A', 15, 1);
  // One row short, one column short, then short both ways.
  for (const auto& [rows, columns] : {std::pair{24, 80}, {25, 79}, {10, 40}}) {
    const TerminalFrame f = compose_frame(picture, rows, columns, true);
    EXPECT_FALSE(f.cursor_visible);
    std::u32string all;
    // The line break keeps a match from running over from one row into the next.
    for (int r = 0; r < f.rows; ++r) all += row_text(f, r) + U"\n";
    const std::string c = std::to_string(columns), r = std::to_string(rows);
    // Columns come before rows, as in 80 × 25. Digits are ASCII, so each char widens directly to a
    // char32_t.
    const std::u32string size = std::u32string(c.begin(), c.end()) + U" \u00D7 " + std::u32string(r.begin(), r.end());
    EXPECT_NE(all.find(U"80 \u00D7 25"), std::u32string::npos) << rows << "x" << columns;
    EXPECT_NE(all.find(size), std::u32string::npos) << rows << "x" << columns;
    // The A put on background 1 would fail this if it were drawn.
    for (const TerminalCell& cell : f.cells) EXPECT_EQ(cell.background, 0);  // none of the picture
  }
  // Too small even for the notice: what fits, and nothing out of bounds.
  const TerminalFrame tiny = compose_frame(picture, 2, 5, true);
  // The frame still has 2 * 5 cells, the size asked for.
  EXPECT_EQ(tiny.cells.size(), 10u);
}

}  // namespace
}  // namespace orthix
