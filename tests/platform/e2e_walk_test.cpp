// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// One walk through the whole built program in a real terminal (a pseudo-
// terminal under libvterm), as a user goes: the title, the menus, both sound
// boxes, a refused speed, the instructions, a drill of three words at the
// fastest speed read off the screen and answered right, wrong and too long,
// both feedback screens, the results with both listings, a start over and the
// way out. Every stop is read back cell by cell: glyph, colours, blinking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/screen_history.h"
#include "tests/platform/support/screen_look.h"
#include "tests/platform/support/shown_word.h"

namespace orthix::testing {
namespace {

const std::string kBlock = "█";

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Half-way values go to the even neighbour, as the program places texts.
int centred(double x) { return static_cast<int>(std::nearbyint(x)); }

// --- the pop-ups -----------------------------------------------------------

// A menu from row 10: its frame, entries (the highlighted one blinking
// yellow on cyan, so seen in its shown phase), legend and shadow, and the
// rows under it free of any other frame.
std::vector<Look> menu(const std::vector<std::string>& items, int highlighted) {
  const int count = static_cast<int>(items.size());
  const int bottom = 10 + count;
  std::vector<Look> looks = {
      {9, 22, "╓" + repeated("─", 14) + " Menu " + repeated("─", 16) + "╖", kLightGrey, kRed},
      {bottom, 22, "╙" + repeated("─", 6) + "↑ ↓ + [ENTER] to Select" + repeated("─", 7) + "╜", kLightGrey, kRed},
      {bottom + 1, 24, repeated(kBlock, 36), kDarkGrey, kRed},
  };
  for (int i = 1; i <= count; ++i) {
    std::string entry = items[static_cast<std::size_t>(i - 1)];
    entry.resize(std::max<std::size_t>(entry.size(), 29), ' ');
    const int row = 9 + i;
    looks.push_back({row, 22, "║", kLightGrey, kRed});
    looks.push_back({row, 59, "║", kLightGrey, kRed});
    looks.push_back({row, 23, "  " + std::to_string(i) + "  - " + entry, i == highlighted ? kYellow : kWhite,
                     i == highlighted ? kCyan : kBlack});
  }
  for (int row = 10; row <= bottom + 1; ++row) looks.push_back({row, 60, kBlock + kBlock, kDarkGrey, kRed});
  return looks;
}

// A message box over rows top to bottom: edges, the centred lines, the
// prompt on the bottom edge and the shadow.
std::vector<Look> message_box(const std::string& line1, const std::string& line2, int top, int bottom) {
  std::vector<Look> looks = {
      {top - 1, 20, "┌" + repeated("─", 39) + "┐", kWhite, kRed},
      {bottom + 1, 20, "└" + repeated("─", 13), kWhite, kRed},
      {bottom + 1, 34, "(Press A Key)", kLightGrey, kRed},
      {bottom + 1, 47, repeated("─", 13) + "┘", kWhite, kRed},
      {bottom + 2, 22, repeated(kBlock, 40), kDarkGrey, kRed},
  };
  for (int row = top; row <= bottom + 2; ++row) looks.push_back({row, 61, kBlock + kBlock, kDarkGrey, kRed});
  for (int row = top; row <= bottom; ++row) {
    std::string inside = blanks(39);
    const auto place = [&](const std::string& line, int column) {
      if (!line.empty()) inside.replace(static_cast<std::size_t>(column - 21), line.size(), line);
    };
    if (row == top + 1) place(line1, centred((80.0 - static_cast<double>(line1.size())) / 2));
    if (row == top + 2) place(line2, centred((80.0 - static_cast<double>(line2.size())) / 2 + 1));
    looks.push_back({row, 20, "│" + inside + "│", kWhite, kRed});
  }
  return looks;
}

std::vector<Look> joined(std::vector<Look> a, const std::vector<Look>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// --- the screens -------------------------------------------------------------

const std::vector<std::string> kMainMenu = {"Begin", "Sound Options", "Speed Options", "Read Instructions", "Quit"};
const std::vector<std::string> kSoundMenu = {"Sound ON (default)", "Sound OFF"};
const std::vector<std::string> kAfterSessionMenu = {"Print Missed Words (printer)", "Print Missed Words (screen)",
                                                    "Start Over", "Quit"};

// The main menu screen's row 25: the white bar with the credit text on it,
// whose blanks at either end stand in columns 30 and 50.
std::vector<Look> main_menu_row_25(int bar_from) {
  return {
      {25, bar_from, repeated(kBlock, 30 - bar_from), kWhite, kBlue},
      {25, 30, " ", kBlue, kLightGrey},
      {25, 50, " ", kBlue, kLightGrey},
      {25, 51, repeated(kBlock, 30), kWhite, kBlue},
  };
}

std::vector<Look> main_menu_screen() {
  return joined({{1, 1, repeated(kBlock, 80), kWhite, kBlue},
                 {2, 1, blanks(80), kAnyColour, kBlue},
                 {3, 30, " O-r-t-h-i - X  1.2 ", kYellow, kBlack},
                 {25, 1, kBlock, kWhite, kBlue}},
                main_menu_row_25(1));
}

std::vector<Look> main_menu(int highlighted = 1) { return joined(main_menu_screen(), menu(kMainMenu, highlighted)); }

// The main menu screen under a pop-up: its own menu is gone, so the given
// rows are empty.
std::vector<Look> under_a_popup(const std::vector<int>& empty_rows) {
  std::vector<Look> looks = main_menu_screen();
  for (int row : empty_rows) looks.push_back({row, 1, blanks(80), kAnyColour, kBlue});
  return looks;
}

// Rows left free by a two-entry menu, and by a box from row 11 to 14.
const std::vector<int> kAroundTheSoundMenu = {4, 5, 6, 7, 8, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
const std::vector<int> kAroundABox = {4, 5, 6, 7, 8, 9, 17, 18, 19, 20, 21, 22, 23, 24};

std::vector<Look> results_screen() {
  return joined({{1, 1, repeated(kBlock, 80), kCyan, kBlue},
                 {3, 33, " You got  1 ", kYellow, kBlue},
                 {4, 30, " correct out of  3 ", kYellow, kBlue},
                 {6, 1, blanks(80), kAnyColour, kBlue},  // not all right: no " Excellent !"
                 {25, 1, blanks(80), kAnyColour, kCyan}},
                menu(kAfterSessionMenu, 1));
}

// The text rows of a screen whose wording is the program's own: where each
// line's first and last glyph stand, in which colour.
struct TextRow {
  int row;
  int first;
  int last;
  int colour;
};

void expect_text_rows(const PtyTerminal& t, const std::vector<TextRow>& rows, int background) {
  for (const TextRow& r : rows) {
    int first = 0, last = 0;
    for (int c = 1; c <= 80; ++c) {
      if (t.cell(r.row, c).glyph == U' ') continue;
      if (first == 0) first = c;
      last = c;
    }
    EXPECT_EQ(first, r.first) << "row " << r.row << ": " << t.row_text(r.row);
    EXPECT_EQ(last, r.last) << "row " << r.row << ": " << t.row_text(r.row);
    if (first == 0) continue;
    EXPECT_EQ(t.cell(r.row, first).foreground, terminal_colour(r.colour)) << "row " << r.row;
    EXPECT_EQ(t.cell(r.row, last).background, terminal_colour(background)) << "row " << r.row;
  }
}

// --- the drill's 40-column screen -------------------------------------------
const std::string kFeedbackLegend = " [Q]= Quit    [Any Other Key]= Continue ";

class WalkThroughTheProgram : public ::testing::Test {
 protected:
  QuietDevices devices_;
  PtyTerminal t_{devices_.options()};
  ScreenHistory history_{t_, {12, 15, 18}};

  // Waits for a whole stop; false (with the failures reported) when it does
  // not come.
  bool at(const char* stop, const std::vector<Look>& looks, Width width = Width::eighty) {
    SCOPED_TRACE(stop);
    return shows_screen(t_, looks, width);
  }

  // One word of the drill at speed 1: the word read from the moment it
  // stood in the bar, then the entry over its placeholder squares.
  std::optional<ShownWord> ask_word(int number) {
    SCOPED_TRACE("word " + std::to_string(number));
    std::optional<ShownWord> word;
    const bool flashed = t_.wait_for(
        [&] {
          return history_.seen(12, [&](const RowCells& row) {
            word = word_in_bar(row);
            return word.has_value();
          });
        },
        15.0);
    EXPECT_TRUE(flashed) << "the word never stood whole in the bar";
    if (!flashed) return std::nullopt;
    const int length = static_cast<int>(word->letters.size());
    EXPECT_GE(length, 3);
    EXPECT_LE(length, 13);
    EXPECT_EQ(word->column, centred(20.0 - length / 2.0)) << word->letters;
    // clang-format off
    const bool entry = at("the entry", {
        {1, 1, repeated(kBlock, 40), kCyan, kBlue},
        {5, 16, "Word # " + std::to_string(number) + " ", kLightGrey, kBlue},
        {12, 1, blanks(40), kAnyColour, kBlue},
        {13, 1, blanks(word->column - 1), kAnyColour, kBlue},
        {13, word->column, repeated("■", length), kLightGrey, kBlue},
        {13, word->column + length, blanks(41 - word->column - length), kAnyColour, kBlue},
        {25, 1, repeated(kBlock, 4), kCyan, kBlue},
        {25, 5, " Type in word and press [ENTER] ", kWhite, kCyan},
        {25, 37, repeated(kBlock, 4), kCyan, kBlue},
    }, Width::forty);
    // clang-format on
    if (!entry || !cursor_shows(t_, 13, word->column, kBlockCursor, Width::forty)) return std::nullopt;
    return word;
  }

  // Types an answer over the squares and confirms it.
  bool answer(const ShownWord& word, const std::string& typed) {
    t_.send(typed);
    if (!at("the typed answer", {{13, word.column, typed, kYellow, kBlue}}, Width::forty) ||
        !cursor_shows(t_, 13, word.column + static_cast<int>(typed.size()), kBlockCursor, Width::forty)) {
      return false;
    }
    history_.clear();
    t_.send("\r");
    return true;
  }

  bool correct_screen() {
    // clang-format off
    if (!at("the correct-answer screen", {
            {1, 1, repeated(kBlock, 40), kCyan, kBlue},
            {12, 1, blanks(11), kAnyColour, kBlue},
            {12, 12, "    Very good!    ", kWhite, kBlack},
            {12, 30, blanks(11), kAnyColour, kBlue},
            {25, 1, kFeedbackLegend, kWhite, kCyan},
        }, Width::forty)) {
      // clang-format on
      return false;
    }
    cursor_hidden(t_);
    // Eight passes, white on each background from 1 to 8, 8 showing as black.
    std::vector<int> backgrounds;
    for (const RowCells& row : history_.states(12)) {
      const ScreenCell& v = row[static_cast<std::size_t>(terminal_column(16, Width::forty) - 1)];
      const int background = pc_colour(v.background);
      if (v.glyph == U'V' && (backgrounds.empty() || backgrounds.back() != background)) {
        backgrounds.push_back(background);
      }
    }
    EXPECT_EQ(backgrounds, (std::vector<int>{kBlue, kGreen, kCyan, kRed, kMagenta, kBrown, kLightGrey, kBlack}));
    return true;
  }

  bool incorrect_screen(const ShownWord& word) {
    // clang-format off
    std::vector<Look> looks = {
        {1, 1, repeated(kBlock, 40), kCyan, kBlue},
        {5, 5, "Incorrect! Should be...", kWhite, kBlue},
        {19, 10, "╓☺╖ The B got you!", kYellow, kBlue},
        {20, 11, "│", kRed, kBlue},
        {25, 1, kFeedbackLegend, kWhite, kCyan},
    };
    // clang-format on
    for (int row = 10; row <= 16; ++row) looks.push_back({row, 12, "   " + word.letters, kYellow, kBlue});
    return at("the incorrect-answer screen", looks, Width::forty) && cursor_hidden(t_);
  }
};

TEST_F(WalkThroughTheProgram, FromTheTitleToTheClosingNotice) {
  // The title, once its band has come down to row 14.
  // clang-format off
  ASSERT_TRUE(at("the title", {
      {14, 1, blanks(30) + "S O F T W A R E" + blanks(35), kYellow, kRed},
      {16, 31, " ORTHIX  v1.2 ", kLightCyan, kRed},
      {23, 2, " Press Any Key. . . ", kLightRed, kBlack},
  }));
  // clang-format on
  cursor_hidden(t_);
  t_.send("\x1b[B");  // an arrow is a key like any other

  ASSERT_TRUE(at("the main menu", main_menu()));
  cursor_hidden(t_);
  blinks(t_, 10, 30, U'B', 11, 30);  // the highlight bar blinks; the other entries do not

  // Sound options: off, then on again, each confirmed by its box.
  t_.send("\x1b[B");
  ASSERT_TRUE(at("the main menu on its second entry", main_menu(2)));
  t_.send("\r");
  ASSERT_TRUE(at("the sound menu", joined(under_a_popup(kAroundTheSoundMenu), menu(kSoundMenu, 1))));
  t_.send("2\r");
  ASSERT_TRUE(at("Sound now OFF", joined(under_a_popup(kAroundABox), message_box("Sound now OFF", "", 11, 14))));
  t_.send("x");
  ASSERT_TRUE(at("the main menu after the box", main_menu()));
  t_.send("2\r");
  ASSERT_TRUE(at("the sound menu again", joined(under_a_popup(kAroundTheSoundMenu), menu(kSoundMenu, 1))));
  t_.send("\r");
  ASSERT_TRUE(at("Sound now ON", joined(under_a_popup(kAroundABox), message_box("Sound now ON", "", 11, 14))));
  t_.send(" ");
  ASSERT_TRUE(at("the main menu after the second box", main_menu()));

  // Speed options: 101 is refused with a box, then 1 is taken.
  t_.send("3\r");
  // clang-format off
  ASSERT_TRUE(at("the speed prompt", joined(main_menu_screen(), {
      {17, 5, "Current speed setting is:  50 ", kLightGrey, kBlue},
      {18, 5, "Enter a speed from 1 to 100 (1=fastest/100=slowest): ", kYellow, kBlue},
  })));
  // clang-format on
  cursor_shows(t_, 18, 58, kUnderlineCursor);
  t_.send("101");
  ASSERT_TRUE(at("the refused entry", {{18, 58, "101", kYellow, kBlue}}));
  t_.send("\r");
  ASSERT_TRUE(at("Number from 1 to 100 only...", joined({{17, 5, "Current speed ", kLightGrey, kBlue}},
                                                        message_box("Number from 1 to 100 only...", "", 10, 12))));
  t_.send("\r");
  ASSERT_TRUE(at("the main menu after the refusal", main_menu()));
  t_.send("3\r");
  ASSERT_TRUE(at("the speed prompt again", {{18, 5, "Enter a speed", kYellow, kBlue}}));
  t_.send("1\r");
  ASSERT_TRUE(at("the main menu at speed 1", main_menu()));

  // The instructions, both pages, over the main menu's row 25.
  t_.send("4\r");
  // clang-format off
  ASSERT_TRUE(at("instructions page 1", joined({
      {1, 1, repeated("═", 80), kRed, kBlack},
      {2, 1, blanks(34), kAnyColour, kBlack},
      {2, 35, "INSTRUCTIONS", kYellow, kBlack},
      {3, 1, repeated("═", 80), kRed, kBlack},
      {25, 1, kBlock, kWhite, kBlue},
      {25, 2, "More (Y/n)?", kYellow, kBlack},
  }, main_menu_row_25(13))));
  expect_text_rows(t_, {{4, 0, 0, 0},       {5, 2, 77, kLightGrey},  {6, 2, 79, kLightGrey},
                        {7, 2, 75, kLightGrey},  {8, 2, 78, kLightGrey},  {9, 2, 79, kLightGrey},
                        {10, 2, 79, kLightGrey}, {11, 2, 62, kLightGrey}, {12, 2, 78, kLightGrey},
                        {13, 2, 29, kLightGrey}, {14, 0, 0, 0},       {15, 2, 80, kLightGrey},
                        {16, 2, 76, kLightGrey}, {17, 2, 78, kLightGrey}, {18, 2, 67, kLightGrey},
                        {19, 0, 0, 0},       {20, 2, 38, kLightGrey}, {21, 0, 0, 0},
                        {22, 0, 0, 0},       {23, 0, 0, 0},       {24, 0, 0, 0}},
                   kBlack);
  // clang-format on
  t_.send("y");
  // clang-format off
  ASSERT_TRUE(at("instructions page 2", joined({
      {1, 1, repeated("═", 80), kRed, kBlack},
      {2, 36, "IMPORTANT", kYellow, kBlack},
      {3, 1, repeated("═", 80), kRed, kBlack},
      {4, 1, " DISCLAIMER:", kLightGrey, kBlack},
      {4, 13, blanks(68), kAnyColour, kBlack},
      {20, 1, " ", kAnyColour, kBlack},
      {20, 2, "See ending screen for important info...", kLightCyan, kBlack},
      {25, 1, kBlock, kWhite, kBlue},
      {25, 2, "Press any key...", kYellow, kBlack},
  }, main_menu_row_25(18))));
  expect_text_rows(t_, {{5, 0, 0, 0},        {6, 11, 61, kLightGrey},  {7, 11, 62, kLightGrey},
                        {8, 11, 64, kLightGrey},  {9, 11, 64, kLightGrey},  {10, 11, 67, kLightGrey},
                        {11, 11, 66, kLightGrey}, {12, 11, 67, kLightGrey}, {13, 11, 62, kLightGrey},
                        {14, 11, 62, kLightGrey}, {15, 0, 0, 0},        {16, 11, 67, kLightGrey},
                        {17, 20, 57, kLightGrey}, {18, 0, 0, 0},        {19, 0, 0, 0},
                        {21, 0, 0, 0},        {22, 0, 0, 0},        {23, 0, 0, 0},
                        {24, 0, 0, 0}},
                   kBlack);
  // clang-format on
  t_.send("\r");
  ASSERT_TRUE(at("the main menu after the instructions", main_menu()));

  // A drill of three words: the count prompt over the main menu screen,
  // whose row 18 has been erased.
  t_.send("\r");
  // clang-format off
  ASSERT_TRUE(at("the count prompt", joined(main_menu_screen(), {
      {12, 15, "How many words do you want to do? (1 - 100): ", kWhite, kBlue},
      {18, 1, blanks(80), kAnyColour, kBlue},
  })));
  // clang-format on
  cursor_shows(t_, 12, 60, kUnderlineCursor);
  t_.send("3");
  ASSERT_TRUE(at("the count typed", {{12, 60, "3", kWhite, kBlue}}));
  history_.clear();
  t_.send("\r");
  // The announcement and the blinking "GET READY..." stand for seconds only:
  // their states are read from the history.
  const Look announcement{15, 28, "OK, we'll do  3  words.", kWhite, kBlue};
  const Look get_ready{18, 34, "GET READY...", kYellow, kBlue};
  const Look not_ready{18, 34, blanks(12), kAnyColour, kBlue};
  ASSERT_TRUE(t_.wait_for([&] {
    return history_.seen(15, [&](const RowCells& row) { return row_shows(row, announcement); });
  })) << "the announcement";
  // Shown, blanked, shown again.
  int phase = 0;
  ASSERT_TRUE(t_.wait_for(
      [&] {
        history_.update();
        phase = 0;
        for (const RowCells& row : history_.states(18)) {
          if (phase % 2 == 0 && row_shows(row, get_ready)) ++phase;
          if (phase % 2 == 1 && row_shows(row, not_ready)) ++phase;
        }
        return phase >= 3;
      },
      10.0))
      << "GET READY... blinking: phases seen " << phase;

  const std::optional<ShownWord> first = ask_word(1);
  ASSERT_TRUE(first);
  ASSERT_TRUE(answer(*first, first->letters));
  ASSERT_TRUE(correct_screen());
  history_.clear();
  t_.send(" ");

  const std::optional<ShownWord> second = ask_word(2);
  ASSERT_TRUE(second);
  std::string misspelt = upper(second->letters);
  misspelt[0] = misspelt[0] == 'X' ? 'Z' : 'X';
  ASSERT_TRUE(answer(*second, misspelt));
  ASSERT_TRUE(incorrect_screen(*second));
  history_.clear();
  t_.send("\r");

  const std::optional<ShownWord> third = ask_word(3);
  ASSERT_TRUE(third);
  ASSERT_TRUE(answer(*third, third->letters + third->letters.back()));
  ASSERT_TRUE(incorrect_screen(*third));
  t_.send("c");

  // The results: one right out of three.
  ASSERT_TRUE(at("the results", results_screen()));

  // The missed words on the screen, over the results screen's row 25.
  t_.send("2\r");
  std::vector<Look> listing = {
      {1, 1, blanks(34), kAnyColour, kBlue},
      {1, 35, " You got  1 ", kYellow, kBlue},
      {2, 32, "correct out of  3 ", kYellow, kBlue},
      {3, 30, "Words you missed were...", kYellow, kBlue},
      {4, 1, repeated("═", 80), kMagenta, kBlue},
      {5, 1, blanks(14), kAnyColour, kBlue},
      {5, 15, second->letters, kWhite, kBlue},
      {5, 29, third->letters, kWhite, kBlue},
      {25, 1, " ", kAnyColour, kCyan},
      {25, 2, "Press Any Key...", kWhite, kBlue},
      {25, 18, blanks(63), kAnyColour, kCyan},
  };
  for (int row = 6; row <= 24; ++row) listing.push_back({row, 1, blanks(80), kAnyColour, kBlue});
  ASSERT_TRUE(at("the missed words on the screen", listing));
  t_.send(" ");
  ASSERT_TRUE(at("the results after the listing", results_screen()));

  // The printer: there is none, so "Printer not ready"; "A" gives up.
  t_.send("1\r");
  // clang-format off
  ASSERT_TRUE(at("the printer's first screen", {
      {1, 1, repeated(kBlock, 80), kBlue, kLightGrey},
      {2, 1, blanks(80), kAnyColour, kLightGrey},
      {5, 4, "Be sure printer is ready, and then", kBlue, kLightGrey},
      {6, 4, "Press Enter to begin printing.", kBlue, kLightGrey},
      {10, 4, "Press 'Q' to return to menu", kBlue, kLightGrey},
      {25, 1, repeated(kBlock, 80), kBlue, kLightGrey},
  }));
  // clang-format on
  t_.send("\r");
  ASSERT_TRUE(at("Printer not ready", joined({{5, 4, "Be sure printe", kBlue, kLightGrey}},
                                             message_box("Printer not ready", "Abort or Retry (a/R)?", 11, 14))));
  t_.send("a");
  ASSERT_TRUE(at("the results after giving up printing", results_screen()));

  // Start over: the main menu again, the speed back at 50.
  t_.send("3\r");
  ASSERT_TRUE(at("the main menu after starting over", main_menu()));
  t_.send("3\r");
  ASSERT_TRUE(at("the speed after starting over", {{17, 5, "Current speed setting is:  50 ", kLightGrey, kBlue}}));
  t_.send("\r");
  ASSERT_TRUE(at("the main menu, ready to quit", main_menu()));

  // Quit: the closing notice over the main menu's row 25, then the end.
  t_.send("5\r");
  // clang-format off
  ASSERT_TRUE(at("the closing notice", {
      {1, 1, repeated("▓", 80), kBlack, kLightGrey},
      {6, 1, blanks(80), kAnyColour, kLightGrey},
      {11, 1, repeated("═", 80), kMagenta, kLightGrey},
      {12, 1, blanks(32), kAnyColour, kLightGrey},
      {12, 33, "IMPORTANT", kLightGreen, kLightGrey},
      {12, 42, blanks(39), kAnyColour, kLightGrey},
      {18, 1, repeated("═", 80), kMagenta, kLightGrey},
      {22, 1, blanks(51), kAnyColour, kLightGrey},
      {22, 52, "Thank you!", kYellow, kLightGrey},
      {23, 1, blanks(80), kAnyColour, kLightGrey},
      {24, 1, blanks(80), kAnyColour, kLightGrey},
      {25, 1, kBlock, kWhite, kBlue},
      {25, 2, "Press Any Key to leave program...", kRed, kLightGrey},
      {25, 50, " ", kBlue, kLightGrey},
      {25, 51, repeated(kBlock, 30), kWhite, kBlue},
  }));
  expect_text_rows(t_, {{2, 10, 61, kBlack},  {3, 10, 63, kBlack},  {4, 10, 63, kBlack},  {5, 31, 45, kBlack},
                        {7, 10, 61, kBlack},  {8, 10, 63, kBlack},  {9, 10, 64, kBlack},  {10, 21, 47, kBlack},
                        {13, 10, 62, kYellow}, {14, 10, 65, kYellow}, {15, 10, 63, kYellow}, {16, 10, 68, kYellow},
                        {17, 10, 68, kYellow}, {19, 12, 34, kBlack}, {20, 23, 36, kBlack}, {21, 23, 46, kBlack}},
                   kLightGrey);
  // clang-format on
  blinks(t_, 12, 33, U'I', 22, 52);  // only the heading blinks
  t_.send("\r");
  const std::optional<int> status = t_.wait_exit();
  ASSERT_TRUE(status) << "the program did not end";
  EXPECT_EQ(*status, 0);
  EXPECT_FALSE(t_.alternate_screen()) << "the terminal is given back";
  EXPECT_EQ(t_.bells(), 0) << "no key of the walk was refused";
}

}  // namespace
}  // namespace orthix::testing
