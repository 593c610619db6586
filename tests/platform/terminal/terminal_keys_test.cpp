// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Keys typed into a real terminal reach the console as PC key presses: the
// terminal host's read loop with the decoder, the Esc delay and pastes, run
// in a pseudo-terminal on a small program that shows what it reads.
#include <signal.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/xterm_colours.h"

namespace orthix::testing {
namespace {

PtyTerminal::Options probe(const char* mode) {
  PtyTerminal::Options o;
  o.program = TERMINAL_PROBE;
  o.arguments = {mode};
  return o;
}

struct KeyProbe : ::testing::Test {
  PtyTerminal t{probe("keys")};

  void SetUp() override {
    ASSERT_TRUE(t.wait_for([&] { return t.shows("keys 0"); }));
  }
  bool shows_count(int n) { return t.shows("keys " + std::to_string(n) + " "); }
  std::string last() { return t.text(2, 6, 13); }
};

TEST_F(KeyProbe, KeysArriveAsPcCodes) {
  struct Typed {
    const char* bytes;
    const char* shown;  // "code,scan"
  };
  const Typed typed[] = {
      {"a", "97,0"},      {"\r", "13,0"},        {"\x7f", "8,0"},       {"\x1b[A", "0,72"},
      {"\x1bOB", "0,80"}, {"\x1b[1~", "0,71"},   {"\x1b[4~", "0,79"},   {"\x1b[1;5D", "0,115"},
      {"\x1bOP", "0,59"}, {"\x1b[24~", "0,134"}, {"\xc3\xa9", "130,0"}, {"\x1d", "29,0"},
  };
  int n = 0;
  for (const Typed& k : typed) {
    t.send(k.bytes);
    ++n;
    ASSERT_TRUE(t.wait_for([&] { return shows_count(n) && last().starts_with(std::string(k.shown) + " "); }))
        << "after " << k.shown << " the screen shows: " << t.row_text(1) << " / " << t.row_text(2);
  }
}

TEST_F(KeyProbe, EscAloneIsTheEscKey) {
  t.send("\x1b");
  // The count and the key are one picture, but may arrive in two reads.
  EXPECT_TRUE(t.wait_for([&] { return shows_count(1) && last().starts_with("27,0 "); }, 1.0))
      << t.row_text(1) << " / " << t.row_text(2);
}

TEST_F(KeyProbe, AnArrowWhoseBytesComeApartIsStillOneArrow) {
  t.send("\x1b");
  t.drain_for(0.008);  // the rest of the sequence a few milliseconds later
  t.send("[");
  t.drain_for(0.008);
  t.send("B");
  ASSERT_TRUE(t.wait_for([&] { return shows_count(1) && last().starts_with("0,80 "); }))
      << t.row_text(1) << " / " << t.row_text(2);
  t.send("x");  // the next key counts as the second: nothing else was made of the arrow
  EXPECT_TRUE(t.wait_for([&] { return shows_count(2) && last().starts_with("120,0 "); }))
      << t.row_text(1) << " / " << t.row_text(2);
}

TEST_F(KeyProbe, APasteOfHundredsOfKeysLosesNone) {
  std::string paste;
  for (int i = 0; i < 600; ++i) paste += (i % 5 == 4) ? std::string("\x1b[C") : std::string(1, char('a' + i % 26));
  paste += "Z";
  t.send(paste);
  EXPECT_TRUE(t.wait_for([&] { return shows_count(601) && last().starts_with("90,0 "); }, 10.0))
      << t.row_text(1) << " / " << t.row_text(2);
}

TEST_F(KeyProbe, ANormalEndGivesTheTerminalBack) {
  t.send("\x11");  // Ctrl-Q ends the probe
  const std::optional<int> status = t.wait_exit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  EXPECT_FALSE(t.alternate_screen());
  EXPECT_TRUE(t.cursor().visible);
}

// The PC colours as the terminal shows them.
using xterm::kBlue;
using xterm::kLightGrey;
using xterm::kYellow;

TEST(FortyColumns, EachCellSpansTwoTerminalColumns) {
  PtyTerminal t(probe("forty"));
  // The whole picture is there once the cursor style, sent last, has come.
  ASSERT_TRUE(t.wait_for([&] { return t.transcript().find("\x1b[1 q") != std::string::npos; }));
  // The bar: cells 10-29 of row 12 on terminal columns 19-58.
  ASSERT_EQ(t.cell(12, 19).glyph, U'█');
  EXPECT_EQ(
      t.text(12, 17, 60), "  " + [] {
        std::string s;
        for (int i = 0; i < 40; ++i) s += "█";
        return s;
      }() + "  ");
  EXPECT_EQ(t.cell(12, 19).foreground, kLightGrey);
  EXPECT_EQ(t.cell(12, 58).foreground, kLightGrey);
  EXPECT_EQ(t.cell(12, 59).background, kBlue);
  // Text: one letter on the first column of its cell, a blank beside it.
  const auto blink = t.find("B L I N K");
  if (!blink) {
    ASSERT_TRUE(t.wait_for([&] { return t.shows("B L I N K"); }, 2.0));
  }
  EXPECT_EQ(t.find("B L I N K"), std::make_pair(18, 5));
  EXPECT_EQ(t.cell(18, 5).foreground, kYellow);
  EXPECT_EQ(t.cell(18, 6).background, kBlue);
  // The cursor: a block on the first column of cell 15 of row 13.
  const CursorState cursor = t.cursor();
  EXPECT_TRUE(cursor.visible);
  EXPECT_EQ(cursor.row, 13);
  EXPECT_EQ(cursor.column, 29);
  EXPECT_EQ(cursor.shape, 1);    // block
  EXPECT_TRUE(cursor.blinking);  // as the PC's cursor does

  // At the end the user's own cursor style is asked back: DECSCUSR 0
  // through xterm-256color's Ss, not its Se (a steady block), the last
  // style sent.
  t.send("\x11");
  ASSERT_EQ(t.wait_exit(), 0);
  const std::string& out = t.transcript();
  const std::size_t reset = out.rfind("\x1b[0 q");
  ASSERT_NE(reset, std::string::npos);
  EXPECT_LT(out.rfind("\x1b[1 q"), reset);
  EXPECT_EQ(out.find(" q", reset + 5), std::string::npos);
  EXPECT_TRUE(t.cursor().visible);
}

TEST(FortyColumns, BlinkingTextBlinksVisibly) {
  PtyTerminal t(probe("forty"));
  ASSERT_TRUE(t.wait_for([&] { return t.cell(12, 19).glyph == U'█'; }));
  // On, off and on again within about a blink period; off shows only the
  // background.
  EXPECT_TRUE(t.blinks(18, 5, 1.0));
  ASSERT_TRUE(t.wait_for([&] { return t.pc_cell(18, 3, 40).glyph == U' '; }, 1.0));
  EXPECT_EQ(t.pc_cell(18, 3, 40).background, kBlue);
  EXPECT_EQ(t.pc_text(12, 9, 11, 40), " ██");  // the cells around stay as they are
  EXPECT_FALSE(t.blinks(12, 19, 1.0));
}

TEST(FortyColumns, TheBellIsTheTerminalBell) {
  PtyTerminal t(probe("forty"));
  ASSERT_TRUE(t.wait_for([&] { return t.cell(12, 19).glyph == U'█'; }));
  t.send("b");
  ASSERT_TRUE(t.wait_for([&] { return t.bells() == 1; }));
}

}  // namespace
}  // namespace orthix::testing
