// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The screen's placement rules, cell by cell.
#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace orthix {
namespace {

// Drives a Screen through its public calls and reads back cells, print position, colours and
// cursor, so that each placement rule is pinned by what ends up in the grid. Every test builds its
// own Screen and nothing carries over between tests; within a test the order matters, because the
// colours, active page and position set by one call govern the next write. Rows and columns count
// from 1, pages from 0. row_text reads through page(), so it can look at a page that is not the
// active one.
std::string row_text(const Screen& s, int row, int from, int to, int page = 0) {
  std::string out;
  for (int c = from; c <= to; ++c) out += static_cast<char>(s.page(page).at(row, c).code);
  return out;
}

TEST(Screen, StartsLightGreyOnBlackWithAHiddenUnderlineCursor) {
  Screen s;
  EXPECT_EQ(s.page(0).at(1, 1), Cell::make(32, 7, 0, false));
  EXPECT_EQ(s.foreground(), 7);
  EXPECT_EQ(s.background(), 0);
  EXPECT_FALSE(s.cursor_visible());
  EXPECT_EQ(s.cursor_shape(), (CursorShape{7, 7}));
}

TEST(Screen, FullRowThenEndLineTakesOneRowAndNextCharacterWraps) {
  for (int width : {80, 40}) {
    Screen s;
    s.set_width(width);
    s.locate(3, 1);
    s.write_text(std::string(static_cast<std::size_t>(width), 'x'));
    EXPECT_EQ(s.position().row, 3) << width;
    EXPECT_EQ(s.position().column, width + 1) << "pending wrap at " << width;
    // The full row has left column width + 1, with no line taken yet. end_line therefore moves
    // from row 3 to row 4; had the wrap already happened, it would land on row 5.
    s.end_line();
    EXPECT_EQ(s.position().row, 4);
    EXPECT_EQ(s.position().column, 1);

    s.locate(6, 1);
    s.write_text(std::string(static_cast<std::size_t>(width), 'y'));
    // A separate write is needed here: it finds the position one past the row's end, wraps first,
    // puts z at row 7 column 1 and stops at column 2.
    s.write_text("z");
    EXPECT_EQ(s.page(0).at(7, 1).code, 'z');
    EXPECT_EQ(s.position().row, 7);
    EXPECT_EQ(s.position().column, 2);
  }
}

TEST(Screen, Row25WrittenToItsEndDoesNotScroll) {
  Screen s;
  s.locate(1, 1);
  s.write_text("top");
  s.locate(25, 1);
  // Exactly 80 characters leave a pending wrap at column 81. Wrapping at once instead would
  // scroll, and "top" would leave row 1.
  s.write_text(std::string(80, '\xDB'));
  EXPECT_EQ(row_text(s, 1, 1, 3), "top");
  EXPECT_EQ(s.position().column, 81);
  EXPECT_EQ(s.page(0).at(25, 80).code, 219);
}

TEST(Screen, EndLineOnRows24And25ScrollsOnlyRows1To24) {
  for (int start_row : {24, 25}) {
    Screen s;
    s.set_color(15, 1);
    // Marks each row with its own letter, A in row 1 to Y in row 25, so that a shift shows: after
    // one scroll row 1 holds B and row 23 holds X.
    for (int r = 1; r <= 25; ++r) {
      s.locate(r, 1);
      s.write_text(std::string(1, static_cast<char>('A' + r - 1)));
    }
    // New colours after the letters are written, so the blank row can only match if it takes the
    // colours in force at the scroll and not those of the old rows.
    s.set_color(14, 2);
    s.locate(start_row, 5);
    s.end_line();
    EXPECT_EQ(s.position().row, 24) << start_row;
    EXPECT_EQ(s.position().column, 1);
    EXPECT_EQ(s.page(0).at(1, 1).code, 'B');
    EXPECT_EQ(s.page(0).at(23, 1).code, 'X');
    EXPECT_EQ(s.page(0).at(24, 1), Cell::make(32, 14, 2, false)) << "blank row in the current colours";
    EXPECT_EQ(s.page(0).at(25, 1).code, 'Y') << "row 25 stays";
  }
}

TEST(Screen, ClearScreenKeepsRow25AndHomesThePosition) {
  Screen s;
  s.set_color(1, 15);
  s.locate(25, 30);
  s.write_text("credit");
  s.set_color(15, 1);
  s.locate(10, 10);
  s.write_text("gone");
  s.clear_screen();
  EXPECT_EQ(s.page(0).at(10, 10), Cell::make(32, 15, 1, false));
  EXPECT_EQ(s.page(0).at(24, 80), Cell::make(32, 15, 1, false));
  EXPECT_EQ(row_text(s, 25, 30, 35), "credit");
  EXPECT_EQ(s.page(0).at(25, 30), Cell::make('c', 1, 7, false)) << "background 15 shows as 7";
  EXPECT_EQ(s.position().row, 1);
  EXPECT_EQ(s.position().column, 1);
}

TEST(Screen, SetWidthAtTheSameWidthChangesNothing) {
  Screen s;
  s.set_color(15, 1);
  s.clear_screen();
  s.locate(5, 7);
  s.write_text("keep");
  // Page 1 becomes active while page 0 stays visible. A real width change would make page 0 active
  // again, so finding page 1 still active shows that the call did nothing.
  s.set_pages(1, 0);
  s.set_width(80);
  EXPECT_EQ(row_text(s, 5, 7, 10), "keep");
  EXPECT_EQ(s.active_page(), 1);
  // Column 7 plus the four letters of "keep" gives 11.
  EXPECT_EQ(s.page(0).position.column, 11);
}

TEST(Screen, SetWidthChangeBlanksBothPagesAndResetsShape) {
  Screen s;
  s.set_color(30, 3);
  s.clear_screen();
  s.locate(4, 4, 1, 0, 7);
  s.write_text("x");
  // Page 0 is already painted 30 on 3; painting page 1 as well makes sure that both have something
  // to lose when the width changes.
  s.set_pages(1, 1);
  s.clear_screen();
  s.set_width(40);
  EXPECT_EQ(s.width(), 40);
  for (int page : {0, 1}) {
    // The blanks are 7 on 0 although 30 on 3 is still in force, unlike clear_screen, which fills
    // with the current colours.
    EXPECT_EQ(s.page(page).at(4, 4), Cell::make(32, 7, 0, false));
    EXPECT_EQ(s.page(page).at(25, 40), Cell::make(32, 7, 0, false));
  }
  EXPECT_EQ(s.active_page(), 0);
  EXPECT_EQ(s.visible_page(), 0);
  EXPECT_EQ(s.position().row, 1);
  EXPECT_EQ(s.position().column, 1);
  EXPECT_EQ(s.cursor_shape(), (CursorShape{7, 7}));
  EXPECT_TRUE(s.cursor_visible()) << "the visible flag stays";
  EXPECT_EQ(s.foreground(), 30) << "the colours stay";
}

TEST(Screen, ColoursMapForegroundBlinkAndBackgroundModulo8) {
  struct Case {
    int fg, bg, shown_fg, shown_bg;
    bool blink;
  };
  // A foreground from 16 up blinks and shows its value less 16: 30 gives 14 blinking, 16 gives 0
  // blinking. Backgrounds wrap at 8, so 15 shows as 7 and 9 as 1.
  const Case cases[] = {{7, 0, 7, 0, false},   {30, 3, 14, 3, true}, {1, 15, 1, 7, false},
                        {15, 8, 15, 0, false}, {26, 7, 10, 7, true}, {16, 9, 0, 1, true}};
  for (const Case& c : cases) {
    Screen s;
    s.set_color(c.fg, c.bg);
    s.locate(2, 2);
    s.write_text("q");
    const Cell cell = s.page(0).at(2, 2);
    EXPECT_EQ(cell.foreground(), c.shown_fg) << c.fg << " on " << c.bg;
    EXPECT_EQ(cell.background(), c.shown_bg) << c.fg << " on " << c.bg;
    EXPECT_EQ(cell.blink(), c.blink) << c.fg << " on " << c.bg;
  }
}

TEST(Screen, SetColorOmittedValueKeepsItsSetting) {
  Screen s;
  s.set_color(15, 1);
  s.set_color(std::nullopt, 4);
  EXPECT_EQ(s.foreground(), 15);
  s.set_color(8);
  EXPECT_EQ(s.background(), 4);
  EXPECT_EQ(s.foreground(), 8);
}

TEST(Screen, PagesKeepTheirOwnPrintPositionAndCopyAllCells) {
  Screen s;
  s.locate(25, 3);
  s.write_text("r25");
  // Moves page 0 away from the start, so that a copy which also took the print position would put
  // page 1 on row 10 instead of row 1.
  s.locate(10, 20);
  s.copy_page(0, 1);
  EXPECT_EQ(row_text(s, 25, 3, 5, 1), "r25");
  EXPECT_EQ(s.page(1).position.row, 1) << "copy leaves print positions";
  s.set_pages(1, 0);
  s.locate(2, 2);
  s.write_text("p1");
  EXPECT_EQ(row_text(s, 2, 2, 3, 1), "p1");
  EXPECT_EQ(s.page(0).at(2, 2).code, 32);
  s.set_pages(0, 0);
  EXPECT_EQ(s.position().row, 10);
  EXPECT_EQ(s.position().column, 20);
  // Copying a page onto itself has to leave its cells as they were.
  s.copy_page(0, 0);
  EXPECT_EQ(row_text(s, 25, 3, 5), "r25");
}

TEST(Screen, FitRuleMovesTextThatDoesNotFitToTheNextLine) {
  struct Case {
    int column;
    std::string text;
    int first_row, first_column;
  };
  const Case cases[] = {
      {79, "abc", 6, 1},                // 3 characters, 2 columns left: next line
      {78, "abc", 5, 78},               // fits exactly to column 80
      {1, std::string(90, 'w'), 5, 1},  // longer than a row at column 1: written from here
  };
  for (const Case& c : cases) {
    Screen s;
    s.locate(5, c.column);
    s.write_text(c.text);
    EXPECT_EQ(s.page(0).at(c.first_row, c.first_column).code, static_cast<unsigned char>(c.text[0]))
        << c.column << " " << c.text.size();
    // Looks at the cell where the write began: when the text moves to row 6 that cell must still
    // be blank, which rules out text split across the two rows.
    EXPECT_EQ(s.page(0).at(5, c.column).code, c.first_row == 5 ? c.text[0] : ' ');
  }
  Screen s;
  s.locate(5, 80);
  s.write_text("");
  EXPECT_EQ(s.position().row, 5) << "the empty text always fits";
  EXPECT_EQ(s.position().column, 80);
}

TEST(Screen, WriteNumberFormatAndFit) {
  Screen s;
  s.locate(1, 1);
  s.write_number(0);
  s.write_number(-5);
  s.write_number(32767);
  s.write_number(-32768);
  // Each number takes a sign place, its digits and a trailing blank: 3 + 3 + 7 + 7 fills exactly
  // columns 1 to 20.
  EXPECT_EQ(row_text(s, 1, 1, 20), " 0 -5  32767 -32768 ");
  s.locate(2, 79);
  s.write_number(7);
  EXPECT_EQ(row_text(s, 3, 1, 3), " 7 ") << "three characters do not fit in two columns";
}

// Zones are 14 columns wide and start at 1, 15, 29, 43 and 57; what is left from 71 is too narrow
// for another. The move is made from the position after the text: "abcd" from column 10 ends at 14
// and goes on to 15, but from column 11 it ends on 15, itself a zone start, and goes on to 29.
TEST(Screen, WriteZonedMovesToTheNextZoneOrEndsTheLine) {
  struct Case {
    int start_column;
    std::string text;
    int row, column;
  };
  // clang-format off
  const Case cases[] = {
      {1, "", 1, 15},      {15, "", 1, 29},     {1, "abc", 1, 15}, {10, "abcd", 1, 15},
      {11, "abcd", 1, 29}, {43, "", 1, 57},     {57, "", 2, 1},    {60, "x", 2, 1},
      {1, std::string(14, 'z'), 1, 29},
  };
  // clang-format on
  for (const Case& c : cases) {
    Screen s;
    s.locate(1, c.start_column);
    s.write_zoned(c.text);
    EXPECT_EQ(s.position().row, c.row) << c.start_column << " '" << c.text << "'";
    EXPECT_EQ(s.position().column, c.column) << c.start_column << " '" << c.text << "'";
  }
}

TEST(Screen, WriteZonedOnFortyColumns) {
  Screen s;
  s.set_width(40);
  s.locate(1, 1);
  s.write_zoned("");
  EXPECT_EQ(s.position().column, 15);
  s.write_zoned("");
  // The next zone would start at 29 and need columns up to 42, more than the 40 there are.
  EXPECT_EQ(s.position().row, 2) << "from column 15 there is no room for another zone";
}

TEST(Screen, TabTo) {
  struct Case {
    int start_column, n, row, column, blank_checked_on_row2;
  };
  // Targets below 1 count as 1 and those beyond the width wrap, so 85 becomes 5. A target left of
  // the position goes to the next row: 40 to 35 lands on row 2. Start column 81 is a pending wrap,
  // and a target equal to the position stays put.
  const Case cases[] = {
      {35, 35, 1, 35, 0}, {1, 35, 1, 35, 0}, {40, 35, 2, 35, 34}, {10, -3, 2, 1, 0},
      {10, 0, 2, 1, 0},   {5, 1, 2, 1, 0},   {1, 85, 1, 5, 0},    {81, 10, 2, 10, 9},
  };
  for (const Case& c : cases) {
    Screen s;
    s.set_color(15, 1);
    s.locate(1, c.start_column);
    s.tab_to(c.n);
    EXPECT_EQ(s.position().row, c.row) << c.start_column << " tab " << c.n;
    EXPECT_EQ(s.position().column, c.column) << c.start_column << " tab " << c.n;
    // Zero means no check. Otherwise this is the last column before the target, and its 15 on 1
    // shows that the skipped columns were written as blanks, since untouched cells are 7 on 0.
    if (c.blank_checked_on_row2 > 0) {
      EXPECT_EQ(s.page(0).at(2, c.blank_checked_on_row2), Cell::make(32, 15, 1, false));
    }
  }
}

TEST(Screen, LocateCursorVisibilityAndShape) {
  Screen s;
  s.locate(std::nullopt, std::nullopt, 1, 0, 7);
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_EQ(s.cursor_shape(), (CursorShape{0, 7}));
  s.locate(std::nullopt, std::nullopt, 0, 4);
  EXPECT_FALSE(s.cursor_visible());
  EXPECT_EQ(s.cursor_shape(), (CursorShape{4, 4})) << "start without stop sets both";
  s.locate(12, std::nullopt);
  EXPECT_EQ(s.position().row, 12);
  EXPECT_EQ(s.position().column, 1);
}

TEST(Screen, PictureShowsTheVisiblePageAndClampsAPendingWrap) {
  Screen s;
  s.set_pages(1, 0);
  // Gives page 1 a position of its own, so a picture taken from the wrong page would report row 3
  // column 3.
  s.locate(3, 3);
  s.set_pages(0, 0);
  s.locate(4, 1, 1);
  s.write_text(std::string(80, 'a'));
  const Picture p = s.picture();
  EXPECT_EQ(p.cells, s.page(0).cells);
  EXPECT_NE(p.cells, s.page(1).cells);
  EXPECT_EQ(p.cursor_row, 4);
  // The position is at column 81 after 80 characters, but a picture has no such column, so the
  // cursor shows at 80.
  EXPECT_EQ(p.cursor_column, 80);
  EXPECT_TRUE(p.cursor_visible);
}

}  // namespace
}  // namespace orthix
