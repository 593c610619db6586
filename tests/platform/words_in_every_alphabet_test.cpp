// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built program in a real terminal over a word file in Polish, Greek or
// Russian: the word flashes at its centring column as its own letters, typed
// in UTF-8 in capitals or with its marks typed apart it is right, with one
// letter's marks missing wrong and shown on the feedback screen and in the
// listing; the history keeps word and answers as written. A file the drill
// cannot show, or a one-byte locale that lacks a letter, is refused before
// the terminal is touched.
#include <termios.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/support/private_locale.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/screen_history.h"
#include "tests/platform/support/screen_look.h"
#include "tests/platform/support/shown_word.h"
#include "tests/platform/support/temporary_state.h"

namespace orthix::testing {
namespace {

struct Alphabet {
  const char* name;
  const char* word;
  int length;  // letters
  int column;  // where the word is centred on the 40-column screen
  const char* capitals;
  const char* decomposed;
  const char* mark_missing;
};

void PrintTo(const Alphabet& a, std::ostream* os) { *os << a.name; }

const Alphabet kAlphabets[] = {
    {"Polish", "\u017Arebi\u0119", 6, 17, "\u0179REBI\u0118", "z\u0301rebie\u0328", "zrebi\u0119"},
    {"Greek", "\u03C3\u03BF\u03C6\u03AF\u03B1", 5, 18, "\u03A3\u039F\u03A6\u038A\u0391",
     "\u03C3\u03BF\u03C6\u03B9\u0301\u03B1", "\u03C3\u03BF\u03C6\u03B9\u03B1"},
    {"Russian", "\u0451\u043B\u043A\u0430", 4, 18, "\u0401\u041B\u041A\u0410", "\u0435\u0308\u043B\u043A\u0430",
     "\u0435\u043B\u043A\u0430"},
};

constexpr const char* kLegend = " [Q]= Quit    [Any Other Key]= Continue ";
constexpr const char* kTypePrompt = " Type in word and press [ENTER] ";

class EveryAlphabet : public ::testing::TestWithParam<Alphabet> {};

// The program's output for arguments with the history in `state`.
std::string output_of(const QuietDevices& devices, const TemporaryState& state, std::vector<std::string> arguments) {
  PtyTerminal::Options o = devices.options();
  o.environment.emplace_back("XDG_STATE_HOME", state.dir());
  o.arguments = std::move(arguments);
  PtyTerminal t(o);
  EXPECT_EQ(t.wait_exit(20), 0);
  t.drain_for(0.1);
  return t.transcript();
}

// Types an answer at the entry prompt and waits for its judged screen.
void answer(PtyTerminal& t, const std::string& typed) {
  ASSERT_TRUE(t.wait_for([&] { return t.pc_text(25, 5, 36, 40) == kTypePrompt; }, 15.0)) << "no entry prompt";
  t.send(typed + "\r");
  ASSERT_TRUE(t.wait_for([&] { return t.pc_text(25, 1, 40, 40) == kLegend; }, 10.0)) << "no judged screen";
}

TEST_P(EveryAlphabet, IsShownTypedJudgedListedAndKept) {
  const Alphabet& a = GetParam();
  TemporaryState state;
  QuietDevices devices;
  const std::string file = state.dir() + "/words.txt";
  std::ofstream(file) << a.word << "\n";
  PtyTerminal::Options o = devices.options();
  o.environment.emplace_back("XDG_STATE_HOME", state.dir());
  o.arguments = {"--words", file};
  PtyTerminal t(o);
  ScreenHistory bar(t, {12});

  ASSERT_TRUE(t.wait_for_text(" Press Any Key. . . ", 10.0));
  t.send(" ");
  ASSERT_TRUE(shows_screen(t, {{3, 30, " O-r-t-h-i - X  1.2 ", kYellow, kBlack}}));
  t.send("1\r");
  ASSERT_TRUE(shows_screen(t, {{12, 15, "How many words do you want to do? (1 - 100): ", kWhite, kBlue}}));
  t.send("3\r");

  std::optional<ShownWord> shown;
  ASSERT_TRUE(t.wait_for(
      [&] { return bar.seen(12, [&](const RowCells& r) { return (shown = word_in_bar(r)).has_value(); }); }, 15.0))
      << "no word flashed";
  EXPECT_EQ(shown->letters, a.word);
  EXPECT_EQ(shown->length, a.length);
  EXPECT_EQ(shown->column, a.column);

  ASSERT_NO_FATAL_FAILURE(answer(t, a.capitals));
  EXPECT_EQ(t.pc_text(12, 12, 29, 40), "    Very good!    ") << "in capitals";
  t.send(" ");
  ASSERT_NO_FATAL_FAILURE(answer(t, a.decomposed));
  EXPECT_EQ(t.pc_text(12, 12, 29, 40), "    Very good!    ") << "marks typed apart";
  t.send(" ");
  ASSERT_NO_FATAL_FAILURE(answer(t, a.mark_missing));
  EXPECT_EQ(t.pc_text(5, 5, 27, 40), "Incorrect! Should be...");
  EXPECT_EQ(t.pc_text(10, 15, 14 + a.length, 40), a.word);

  t.send(" ");
  ASSERT_TRUE(t.wait_for([&] { return t.shows(" You got ") && t.shows("Quit"); }, 10.0)) << "no results screen";
  t.send("2\r");
  ASSERT_TRUE(t.wait_for([&] { return t.shows("Press Any Key..."); }, 10.0)) << "no listing";
  EXPECT_EQ(t.pc_text(5, 15, 14 + a.length), a.word) << "the listing";
  t.signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(), 128 + SIGTERM);

  // Kept as written, composed: the word and each answer.
  const std::string csv = output_of(devices, state, {"--history", "--csv"});
  EXPECT_NE(csv.find(a.word), std::string::npos) << csv;
  EXPECT_NE(csv.find(a.capitals), std::string::npos) << csv;
  EXPECT_NE(csv.find(a.word + std::string(",") + a.word), std::string::npos) << "the composed answer: " << csv;
  EXPECT_NE(csv.find(a.mark_missing), std::string::npos) << csv;
  EXPECT_EQ(csv.find(a.decomposed), std::string::npos) << "kept composed: " << csv;
}

INSTANTIATE_TEST_SUITE_P(Words, EveryAlphabet, ::testing::ValuesIn(kAlphabets),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

struct Unshowable {
  const char* name;
  std::string file;
  bool latin1;          // in a Latin-1 locale of the test's own
  std::string refusal;  // after "orthix: " and the file's path
};

void PrintTo(const Unshowable& u, std::ostream* os) { *os << u.name; }

class Unshowable_ : public ::testing::TestWithParam<Unshowable> {};

TEST_P(Unshowable_, IsRefusedInOneLineWithStatus2BeforeTheTerminalIsTouched) {
  const Unshowable& u = GetParam();
  TemporaryState state;
  QuietDevices devices;
  const std::string file = state.dir() + "/words.txt";
  std::ofstream(file) << u.file;
  PtyTerminal::Options o = devices.options();
  o.arguments = {"--words", file};
  if (u.latin1) {
    const std::string locales = private_latin1_locales();
    ASSERT_FALSE(locales.empty()) << "localedef could not make en_US.ISO-8859-1";
    o.environment.emplace_back("LANG", "en_US.ISO-8859-1");
    o.environment.emplace_back("LC_ALL", "");
    o.environment.emplace_back("LOCPATH", locales);
    o.utf8 = false;
  }
  PtyTerminal t(o);
  EXPECT_EQ(t.wait_exit(), 2);
  t.drain_for(0.2);
  EXPECT_EQ(t.transcript(), "orthix: " + file + u.refusal + "\r\n");
  EXPECT_FALSE(t.alternate_screen());
  termios modes{};
  ASSERT_EQ(tcgetattr(t.master_fd(), &modes), 0);
  EXPECT_NE(modes.c_lflag & ICANON, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Unshowable_,
    ::testing::Values(
        Unshowable{"RightToLeft", "cat\n\u05E9\u05DC\u05D5\u05DD\n", false,
                   ":2: \"\u05E9\" is written right to left, which the drill cannot show"},
        Unshowable{"Emoji", "cat\U0001F431\n", false, ":1: \"\U0001F431\" is an emoji, which the drill cannot show"},
        // Latin-1 has é and Ë, not the Polish letters: the first word it cannot show is named.
        Unshowable{"ALetterALatin1LocaleLacks", "caf\u00E9\nNO\u00CBL\n\u0142\u00F3d\u017A\n", true,
                   ": \"\u0142\u00F3d\u017A\" has \"\u0142\", which the terminal's character set ISO-8859-1 lacks (a "
                   "UTF-8 locale shows every letter)"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace orthix::testing
