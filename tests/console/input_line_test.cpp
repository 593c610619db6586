// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// input_line on the headless host: the prompt, the echo and its wrapping, the
// cursor while editing, the item read from the entry, "Redo from start", the
// bell, and Ctrl-C.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/program_exit.h"
#include "tests/support/program_harness.h"

namespace orthix {
namespace {

class InputLine : public ::testing::Test {
 protected:
  InputLine() {
    h.console.set_color(15, 1);
    h.console.clear_screen();
  }

  // Runs input_line; nullopt when it waited for a key the script lacks.
  std::optional<std::string> input(std::string_view prompt) {
    std::optional<std::string> entry;
    if (!h.call([&] { entry = h.console.input_line(prompt); })) return std::nullopt;
    return entry;
  }

  const PrintPosition& position() const { return h.console.screen().position(); }

  testing::ProgramHarness h;
};

TEST_F(InputLine, PromptThenEntryEchoedInCurrentColours) {
  h.console.locate(12, 15);
  h.console.set_color(14);
  h.host.type("Ab1\r");
  EXPECT_EQ(input("Count: "), "Ab1");
  EXPECT_EQ(h.text(12, 15, 25), "Count: Ab1 ");
  for (int column = 15; column <= 24; ++column) {
    EXPECT_EQ(h.cell(12, column).foreground(), 14) << column;
    EXPECT_EQ(h.cell(12, column).background(), 1) << column;
  }
  EXPECT_EQ(position().row, 13);
  EXPECT_EQ(position().column, 1);
}

TEST_F(InputLine, EnterAloneGivesEmptyText) {
  h.console.locate(5, 1);
  h.host.type("\r");
  EXPECT_EQ(input(""), "");
  EXPECT_EQ(position().row, 6);
  EXPECT_EQ(position().column, 1);
}

TEST_F(InputLine, BlanksAroundTheEntryDropped) {
  h.host.type("   12 5  \r");
  EXPECT_EQ(input("? "), "12 5");
}

TEST_F(InputLine, QuotedEntryKeepsCommasAndInnerBlanks) {
  h.host.type(" \"a, b  c\" \r");
  EXPECT_EQ(input(""), "a, b  c");
}

TEST_F(InputLine, CommaAsksAgainWithRedoFromStart) {
  h.console.locate(3, 10);
  h.host.type("1,2\r7\r");
  EXPECT_EQ(input("N: "), "7");
  EXPECT_EQ(h.text(3, 10, 15), "N: 1,2");
  EXPECT_EQ(h.row(4), std::string(80, ' '));
  EXPECT_EQ(h.text(5, 1, 16), "Redo from start ");
  EXPECT_EQ(h.text(6, 1, 5), "N: 7 ");
  EXPECT_EQ(position().row, 7);
}

TEST_F(InputLine, TextAfterClosingQuoteAsksAgain) {
  h.host.type("\"ab\"c\r\"ab\"\r");
  EXPECT_EQ(input(""), "ab");
  EXPECT_EQ(h.text(3, 1, 15), "Redo from start");
}

// The prompt is written character by character: no fit rule moves it.
TEST_F(InputLine, PromptWrapsWithoutFitRule) {
  h.console.locate(1, 75);
  h.host.type("xy\r");
  EXPECT_EQ(input("0123456789"), "xy");
  EXPECT_EQ(h.text(1, 75, 80), "012345");
  EXPECT_EQ(h.text(2, 1, 6), "6789xy");
}

// A prompt that ends on the last column leaves the wrap pending: the entry
// and the cursor begin on the next row.
TEST_F(InputLine, EntryAfterPromptEndingTheRow) {
  h.console.locate(1, 79);
  EXPECT_EQ(input("ab"), std::nullopt);
  EXPECT_EQ(h.host.last_picture.cursor_row, 2);
  EXPECT_EQ(h.host.last_picture.cursor_column, 1);

  h.console.locate(5, 79);
  h.host.type("c\r");
  EXPECT_EQ(input("ab"), "c");
  EXPECT_EQ(h.text(5, 79, 80), "ab");
  EXPECT_EQ(h.text(6, 1, 2), "c ");
  EXPECT_EQ(position().row, 7);
}

// Deleting in a line of two rows moves the rest back across the row end.
TEST_F(InputLine, DeleteShiftsAcrossRows) {
  std::string line;
  for (int i = 0; i < 85; ++i) line += static_cast<char>('a' + i % 26);
  h.host.type(line);
  h.host.press_scan(scan::home);
  h.host.press_scan(scan::del);
  h.host.type("\r");
  EXPECT_EQ(input(""), line.substr(1));
  EXPECT_EQ(h.row(1), line.substr(1, 80));
  EXPECT_EQ(h.text(2, 1, 5), line.substr(81) + " ");
  EXPECT_EQ(position().row, 3);
}

// An entry that passes the last column goes on at the next row; at the
// bottom of the scrolling area the screen scrolls, taking the prompt along.
TEST_F(InputLine, LongEntryWrapsAndScrolls) {
  h.console.locate(25, 1);
  h.console.write_text("status bar");
  h.console.locate(24, 70);
  h.host.type("abcdefghij\r");
  EXPECT_EQ(input("Name? "), "abcdefghij");
  // One scroll for the second row of the entry, one for Enter.
  EXPECT_EQ(h.text(22, 70, 80), "Name? abcde");
  EXPECT_EQ(h.text(23, 1, 6), "fghij ");
  EXPECT_EQ(h.row(24), std::string(80, ' '));
  EXPECT_EQ(h.text(25, 1, 10), "status bar");
  EXPECT_EQ(position().row, 24);
}

// Typed over cells already drawn (the answer over its placeholder squares),
// the echo changes only the cells its characters used.
TEST_F(InputLine, EchoLeavesCellsBeyondTheLine) {
  h.console.locate(13, 16);
  h.console.write_text(std::string(5, '\xFE'));
  h.console.locate(13, 16);
  h.host.type("abc\b\r");
  EXPECT_EQ(input(""), "ab");
  EXPECT_EQ(h.text(13, 16, 20), "ab \xFE\xFE");
}

TEST_F(InputLine, OverwriteAndInsert) {
  h.host.type("abc");
  h.host.press_scan(scan::left);
  h.host.press_scan(scan::left);
  h.host.type("X");
  h.host.press_scan(scan::insert);
  h.host.type("Y\r");
  EXPECT_EQ(input(""), "aXYc");
  EXPECT_EQ(h.text(1, 1, 5), "aXYc ");
}

TEST_F(InputLine, BackspaceAtStartAndEsc) {
  h.host.type("abc");
  h.host.press_scan(scan::home);
  h.host.type("\b\r");
  EXPECT_EQ(input(""), "bc");
  EXPECT_EQ(h.text(1, 1, 3), "bc ");

  h.host.type(
      "wxyz\x1b"
      "q\r");
  EXPECT_EQ(input(""), "q");
  EXPECT_EQ(h.text(2, 1, 4), "q   ");
}

TEST_F(InputLine, TabAndRightAtEndEnterBlanks) {
  h.host.type("ab\tc");
  h.host.press_scan(scan::right);
  h.host.type("d\r");
  EXPECT_EQ(input(""), "ab      c d");
  EXPECT_EQ(h.text(1, 1, 12), "ab      c d ");
}

TEST_F(InputLine, BellForUnusableKeysAndTheCharacterTooMany) {
  h.host.press_scan(scan::up);
  h.host.press_scan(scan::f1);  // does nothing, quietly
  h.host.type(std::string(256, 'x') + "\r");
  EXPECT_EQ(input(""), std::string(255, 'x'));
  EXPECT_EQ(h.host.bells.size(), 2u);
  // 255 characters take rows 1-3 and 15 columns of row 4.
  EXPECT_EQ(h.text(4, 14, 16), "xx ");
  EXPECT_EQ(position().row, 5);
}

// While editing, the cursor is shown at the editing position in the shape
// last set, from scan line 4 in insert mode; afterwards as locate said.
TEST_F(InputLine, CursorShownWhileEditing) {
  h.console.locate(13, 16, 0, 0, 7);
  h.host.type("ab");
  EXPECT_EQ(input(""), std::nullopt);
  const Picture& editing = h.host.last_picture;
  EXPECT_TRUE(editing.cursor_visible);
  EXPECT_EQ(editing.cursor_shape, (CursorShape{0, 7}));
  EXPECT_EQ(editing.cursor_row, 13);
  EXPECT_EQ(editing.cursor_column, 18);

  h.host.press_scan(scan::insert);
  EXPECT_EQ(input(""), std::nullopt);
  EXPECT_TRUE(h.host.last_picture.cursor_visible);
  EXPECT_EQ(h.host.last_picture.cursor_shape, (CursorShape{4, 7}));

  h.host.type("\r");
  EXPECT_EQ(input(""), "");
  h.console.present();
  EXPECT_FALSE(h.host.last_picture.cursor_visible);
  EXPECT_EQ(h.host.last_picture.cursor_shape, (CursorShape{0, 7}));
}

TEST_F(InputLine, CtrlCWritesBreakAndEndsWithStatus130) {
  h.console.locate(10, 20);
  h.host.type(
      "ab\x03"
      "cd\r");
  std::optional<int> status;
  try {
    h.console.input_line("? ");
  } catch (const ProgramExit& e) {
    status = e.status;
  }
  EXPECT_EQ(status, 130);
  EXPECT_EQ(h.text(10, 20, 23), "? ab");
  EXPECT_EQ(h.text(11, 1, 8), "*Break* ");
  EXPECT_EQ(h.host.last_picture.cell(11, 1).code, '*');
  EXPECT_EQ(h.console.wait_key(), KeyPress::character('c'));  // nothing after Ctrl-C was taken
}

// The caller's hook sees the keys the editor ignores, each as it is pressed,
// and nothing else; the entry, the echo and the bells are as without it.
TEST_F(InputLine, IgnoredKeysAreHandedToTheCallerAndChangeNothing) {
  const std::vector<KeyPress> script = {
      KeyPress::character('a'),  KeyPress::special(scan::f5),   KeyPress::special(scan::up),
      KeyPress::character(10),   KeyPress::special(scan::left), KeyPress::special(scan::f12),
      KeyPress::character('b'),  KeyPress::special(scan::f1),   KeyPress::character(20),
      KeyPress::character('\r'),
  };
  for (std::size_t k = 0; k < script.size(); ++k) h.host.press(script[k], static_cast<double>(k + 1));
  std::vector<std::pair<KeyPress, double>> handed;
  std::optional<std::string> entry;
  ASSERT_TRUE(h.call(
      [&] { entry = h.console.input_line("? ", [&](KeyPress key) { handed.emplace_back(key, h.host.now()); }); }));
  EXPECT_EQ(entry, "b");
  const std::vector<std::pair<KeyPress, double>> expected = {
      {KeyPress::special(scan::f5), 2.0}, {KeyPress::character(10), 4.0}, {KeyPress::special(scan::f12), 6.0},
      {KeyPress::special(scan::f1), 8.0}, {KeyPress::character(20), 9.0},
  };
  EXPECT_EQ(handed, expected);

  // The same keys without the hook: the same line on the screen, the same bell.
  testing::ProgramHarness plain;
  plain.console.set_color(15, 1);
  plain.console.clear_screen();
  for (std::size_t k = 0; k < script.size(); ++k) plain.host.press(script[k], static_cast<double>(k + 1));
  std::optional<std::string> plain_entry;
  ASSERT_TRUE(plain.call([&] { plain_entry = plain.console.input_line("? "); }));
  EXPECT_EQ(plain_entry, entry);
  EXPECT_EQ(plain.host.bells, h.host.bells);
  EXPECT_EQ(h.host.bells.size(), 1u);  // Up
  EXPECT_EQ(plain.row(1), h.row(1));
  EXPECT_EQ(plain.host.last_picture, h.host.last_picture);
}

// Ctrl-C at the count prompt ends the whole program at once.
TEST(InputLineProgram, CtrlCAtTheCountPromptEndsTheProgram) {
  testing::ProgramHarness run;
  run.host.type("x");         // closes the title screen
  run.host.type("\r12\x03");  // "Begin", then the count prompt
  EXPECT_EQ(run.run(), 130);
  EXPECT_EQ(run.text(12, 60, 61), "12");
  EXPECT_EQ(run.text(13, 1, 7), "*Break*");
}

}  // namespace
}  // namespace orthix
