// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The terminal failing the program in the middle of a drill: shrunk below
// 80 x 25 while a word is on the screen and enlarged again, closed while a
// word is being typed, sending reports and Alt keys into the entries.
#include <dirent.h>
#include <signal.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/screen_history.h"
#include "tests/platform/support/screen_look.h"
#include "tests/platform/support/shown_word.h"

namespace orthix::testing {
namespace {

// The processes (by id) of a session, from /proc.
std::vector<int> processes_of_session(int session) {
  std::vector<int> found;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return found;
  while (const dirent* entry = readdir(proc)) {
    const int pid = std::atoi(entry->d_name);
    if (pid <= 0) continue;
    std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // After the command name in parentheses: state, parent, group, session.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    std::string state;
    int parent = 0, group = 0, its_session = 0;
    if (rest >> state >> parent >> group >> its_session && its_session == session) found.push_back(pid);
  }
  closedir(proc);
  return found;
}

class TerminalFaults : public ::testing::Test {
 protected:
  QuietDevices devices_;
  PtyTerminal t_{devices_.options()};
  ScreenHistory history_{t_, {12, 15, 18}};

  // Waits until the row has been seen showing the look.
  bool seen(int row, const Look& look) {
    return t_.wait_for([&] { return history_.seen(row, [&](const RowCells& r) { return row_shows(r, look); }); });
  }

  // From the title through the main menu to the first word of a one-word
  // drill at the given speed. The two waits before it are each cut short by
  // a key, "x", which the entry then holds at its start. The word as it was
  // flashed, or nothing (with the failure reported).
  std::optional<ShownWord> first_word(int speed, int words = 1) {
    const std::vector<Look> main_menu = {{3, 30, " O-r-t-h-i - X  1.2 ", kYellow, kBlack},
                                         {15, 29, "↑ ↓ + [ENTER] to Select", kLightGrey, kRed}};
    if (!shows_screen(t_, {{23, 2, " Press Any Key. . . ", kLightRed, kBlack}})) return std::nullopt;
    t_.send(" ");
    if (!shows_screen(t_, main_menu)) return std::nullopt;
    t_.send("3\r");
    if (!shows_screen(t_, {{18, 5, "Enter a speed from 1 to 100 (1=fastest/100=slowest): ", kYellow, kBlue}})) {
      return std::nullopt;
    }
    t_.send(std::to_string(speed) + "\r");
    if (!shows_screen(t_, main_menu)) return std::nullopt;
    t_.send("1\r");
    if (!shows_screen(t_, {{12, 15, "How many words do you want to do? (1 - 100): ", kWhite, kBlue}})) {
      return std::nullopt;
    }
    t_.send(std::to_string(words) + "\r");
    // The announcement and "GET READY..." stand for seconds only: seen in
    // the history, each answered by a key that ends its wait.
    const std::string announcement = words == 1 ? "OK, we'll do  1  word."
                                                : "OK, we'll do  " + std::to_string(words) + "  words.";
    EXPECT_TRUE(seen(15, {15, 28, announcement, kWhite, kBlue})) << "the announcement";
    t_.send("x");
    EXPECT_TRUE(seen(18, {18, 34, "GET READY...", kYellow, kBlue})) << "GET READY...";
    t_.send("x");
    std::optional<ShownWord> word;
    EXPECT_TRUE(t_.wait_for([&] {
      return history_.seen(12, [&](const RowCells& r) { return (word = word_in_bar(r)).has_value(); });
    })) << "no word flashed";
    return word;
  }
};

TEST_F(TerminalFaults, ShrunkWhileAWordIsShownAndEnlargedAgain) {
  // At speed 100 the word stays for seconds.
  const std::optional<ShownWord> word = first_word(100);
  ASSERT_TRUE(word);
  // (The history, which follows an 80 x 25 terminal, is not read from here on.)
  t_.resize(20, 60);
  ASSERT_TRUE(t_.wait_for([&] { return t_.shows("80 × 25") && t_.shows("60 × 20") && !t_.shows("█"); }))
      << t_.row_text(10);
  // Typed while only the notice shows: Ctrl-U clears the two x's, then the
  // word itself.
  t_.send("\x15" + word->letters);
  t_.resize(25, 80);
  // The picture comes back with the program gone on to the entry meanwhile.
  // clang-format off
  ASSERT_TRUE(shows_screen(t_, {
      {1, 1, repeated("█", 40), kCyan, kBlue},
      {12, 1, std::string(40, ' '), kAnyColour, kBlue},
      {13, word->column, word->letters, kYellow, kBlue},
      {25, 5, " Type in word and press [ENTER] ", kWhite, kCyan},
  }, Width::forty));
  // clang-format on
  EXPECT_FALSE(t_.shows("80 × 25"));
  t_.send("\r");
  ASSERT_TRUE(shows_screen(t_,
                           {{12, 12, "    Very good!    ", kWhite, kBlack},
                            {25, 1, " [Q]= Quit    [Any Other Key]= Continue ", kWhite, kCyan}},
                           Width::forty));
  EXPECT_TRUE(t_.running());
}

TEST_F(TerminalFaults, ClosedWhileAWordIsTypedEndsTheProgramAsAHangUp) {
  const std::optional<ShownWord> word = first_word(50);
  ASSERT_TRUE(word);
  t_.send("ab");
  ASSERT_TRUE(shows_screen(
      t_, {{13, word->column, "xxab", kYellow, kBlue}, {25, 5, " Type in word and press [ENTER] ", kWhite, kCyan}},
      Width::forty));
  ASSERT_FALSE(processes_of_session(t_.pid()).empty()) << "the program runs in a session of its own";
  t_.close_terminal();
  const std::optional<int> status = t_.wait_exit(10.0);
  ASSERT_TRUE(status) << "the program must end when its terminal goes";
  EXPECT_EQ(*status, 128 + SIGHUP);
  EXPECT_EQ(processes_of_session(t_.pid()), std::vector<int>{}) << "nothing of the program is left running";
}

// Row 13 after "ab" typed over the squares that hide a word: the two letters,
// the squares not typed over, blanks.
std::string typed_ab_over(const ShownWord& word) {
  const int squares = std::max(0, static_cast<int>(word.letters.size()) - 2);
  return "ab" + repeated("■", squares) + std::string(static_cast<std::size_t>(41 - word.column - 2 - squares), ' ');
}

// Reports a terminal sends on its own (title and colour answers, long
// control sequences) never reach the entry as typed text.
TEST_F(TerminalFaults, ControlStringsDuringAnEntryLeaveItEmpty) {
  const std::optional<ShownWord> word = first_word(1);
  ASSERT_TRUE(word);
  const Look entry_bar{25, 5, " Type in word and press [ENTER] ", kWhite, kCyan};
  ASSERT_TRUE(shows_screen(t_, {{13, word->column, "xx", kYellow, kBlue}, entry_bar}, Width::forty));
  t_.send("\x15");  // Ctrl-U: the two x's gone
  t_.send("\x1b]0;a window title\x07");
  t_.send("\x1b[" + std::string(97, '1') + "m");
  t_.send("\x1b]11;rgb:0000/0000/0000\x1b\\\x1bP1$r0m\x1b\\");
  t_.send("ab");
  // The letters typed after them stand at the entry's start, alone.
  ASSERT_TRUE(shows_screen(t_,
                           {{13, 1, std::string(static_cast<std::size_t>(word->column - 1), ' '), kAnyColour, kBlue},
                            {13, word->column, typed_ab_over(*word), kAnyColour, kBlue},
                            entry_bar},
                           Width::forty));
}

// Alt-Q on the wrong-answer screen is one key: not Q, so the session goes
// on, and nothing of it is left in the next entry.
TEST_F(TerminalFaults, AltQOnTheWrongAnswerScreenGoesOnWithAnEmptyEntry) {
  const std::optional<ShownWord> word = first_word(1, 2);
  ASSERT_TRUE(word);
  t_.send("\x15zz\r");
  ASSERT_TRUE(shows_screen(t_, {{25, 1, " [Q]= Quit    [Any Other Key]= Continue ", kWhite, kCyan}}, Width::forty));
  history_.clear();
  t_.send("\x1bq");
  std::optional<ShownWord> second;
  ASSERT_TRUE(t_.wait_for(
      [&] { return history_.seen(12, [&](const RowCells& r) { return (second = word_in_bar(r)).has_value(); }); },
      10.0))
      << "the second word";
  const Look entry_bar{25, 5, " Type in word and press [ENTER] ", kWhite, kCyan};
  ASSERT_TRUE(shows_screen(t_, {entry_bar}, Width::forty));
  t_.send("ab");
  ASSERT_TRUE(
      shows_screen(t_, {{13, second->column, typed_ab_over(*second), kAnyColour, kBlue}, entry_bar}, Width::forty));
}

}  // namespace
}  // namespace orthix::testing
