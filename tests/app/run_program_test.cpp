// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The whole program on the headless host: the start-over point, the main
// menu screen, and where every menu choice leads.
#include "app/run_program.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/cell_expectations.h"
#include "tests/support/program_harness.h"

namespace orthix {
namespace {

using testing::expect_cell;
using testing::ProgramHarness;

// Any key closes the title screen; the main menu ignores a letter.
constexpr const char* kTitleKey = "x";
// Any key closes the closing notice.
constexpr const char* kClosingKey = "x";

class RunProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.host.idle_limit = 2.0;  // past the title band (1.4 s); an open menu stops the run soon after the script ends
    h.host.type(kTitleKey);
  }
  ProgramHarness h;
};

// The main menu screen as the first run draws it, read from page 0.
Page main_menu_screen() {
  ProgramHarness first;
  first.host.idle_limit = 2.0;
  first.host.type(kTitleKey);
  EXPECT_FALSE(first.run().has_value());
  return first.page(0);
}

TEST_F(RunProgramTest, MainMenuScreen) {
  ASSERT_FALSE(h.run().has_value());
  const std::string product = " O-r-t-h-i - X  1.2 ";
  for (int col = 1; col <= 80; ++col) {
    const std::string at = "column " + std::to_string(col);
    expect_cell(h.cell(1, col), 0xDB, 15, 1, "row 1 " + at);
    if (col >= 30 && col <= 49) {
      expect_cell(h.cell(3, col), static_cast<std::uint8_t>(product[static_cast<std::size_t>(col - 30)]), 14, 0,
                  "row 3 " + at);
    } else {
      expect_cell(h.cell(3, col), ' ', 15, 1, "row 3 " + at);
    }
    if (col < 30 || col > 50) expect_cell(h.cell(25, col), 0xDB, 15, 1, "row 25 " + at);
  }
  // The credit text: 21 characters in blue on light grey, a blank at each end.
  const std::string credit = h.text(25, 30, 50);
  EXPECT_EQ(credit.front(), ' ');
  EXPECT_EQ(credit.back(), ' ');
  EXPECT_NE(credit.find_first_not_of(' '), std::string::npos);
  for (int col = 30; col <= 50; ++col) {
    EXPECT_EQ(h.cell(25, col).foreground(), 1) << col;
    EXPECT_EQ(h.cell(25, col).background(), 7) << col;
  }
  for (int row : {2, 4, 17, 18, 24}) {
    for (int col = 1; col <= 80; ++col) expect_cell(h.cell(row, col), ' ', 15, 1, "row " + std::to_string(row));
  }
  EXPECT_FALSE(h.console.screen().cursor_visible());
  EXPECT_EQ(h.console.screen().width(), 80);

  // The main menu is open over it.
  EXPECT_EQ(h.console.screen().visible_page(), 1);
  EXPECT_EQ(h.text(10, 23, 58, 1), "  1  - Begin                        ");
  EXPECT_EQ(h.text(13, 23, 58, 1), "  4  - Read Instructions            ");
  EXPECT_EQ(h.text(14, 23, 58, 1), "  5  - Quit                         ");
  EXPECT_EQ(h.cell(15, 22, 1).code, 0xD3);
  EXPECT_EQ(h.text(1, 1, 80, 1), h.text(1, 1, 80));  // drawn over a copy of the menu screen
}

TEST_F(RunProgramTest, StartOverResetsSettingsAndSessionAndSetsSpeedFifty) {
  ProgramRecord& s = h.state;
  s.settings.speed = 9;
  s.settings.sound_off = 1;
  s.session.word_count = 12;
  s.session.score = 7;
  s.session.missed_count = 5;
  s.session.missed_words[1] = "ocasion";
  s.session.missed_words[50] = "seperate";
  h.drill().word_table()[0] = "never";
  h.drill().word_table()[400] = "zephyr";
  s.session.last_missed_word = "rhythm";
  ASSERT_FALSE(h.run().has_value());

  EXPECT_EQ(s.settings.speed, 50);
  EXPECT_EQ(s.settings.sound_off, 0);
  EXPECT_EQ(s.session.word_count, 0);
  EXPECT_EQ(s.session.score, 0);
  EXPECT_EQ(s.session.missed_count, 0);
  for (const std::string& w : s.session.missed_words) EXPECT_EQ(w, "");
  for (const std::string& w : h.drill().word_table()) EXPECT_EQ(w, "");
  EXPECT_EQ(s.session.last_missed_word, "");
}

TEST_F(RunProgramTest, RandomGeneratorIsSeededFromTheTimeOfDay) {
  h.host.clock_time = TimeOfDay{13, 47, 21, 58};
  ASSERT_FALSE(h.run().has_value());
  RandomGenerator expected;
  expected.seed(h.console.seconds_since_midnight());
  EXPECT_NE(expected.state(), RandomGenerator::kStartState);
  EXPECT_EQ(h.console.random().state(), expected.state());
}

TEST(ResetProgramState, SilencesTheSpeaker) {
  ProgramHarness h;
  h.state.session.score = 3;
  h.console.play_tone(440, 18);
  ASSERT_EQ(h.host.silences, 0);
  reset_program_state(h.console, h.state);
  EXPECT_EQ(h.host.silences, 1);
  EXPECT_EQ(h.state.session.score, 0);
  EXPECT_EQ(h.state.settings.speed, 0);  // the start-over steps set 50 afterwards
}

struct QuitCase {
  const char* name;
  const char* keys;  // after the title key
  bool up_first;
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class QuitTest : public RunProgramTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitTest, QuitEndsWithExitStatusZero) {
  if (GetParam().up_first) h.host.press_scan(scan::up);
  h.host.type(GetParam().keys);
  h.host.type(kClosingKey);
  EXPECT_EQ(h.run(), 0);
  // The closing notice took the last key.
  EXPECT_EQ(h.host.keys_left(), 0u);
  EXPECT_EQ(h.text(25, 2, 34), "Press Any Key to leave program...");
}

INSTANTIATE_TEST_SUITE_P(
    WaysToQuit, QuitTest,
    ::testing::Values(QuitCase{"Digit", "5\r", false}, QuitCase{"UpToLast", "\r", true},
                      QuitCase{"AfterIgnoredKeys", "q05\r", false}),
    [](const ::testing::TestParamInfo<QuitCase>& param_info) { return std::string(param_info.param.name); });

struct DrillChoice {
  const char* name;
  const char* keys;  // after the title key
};

void PrintTo(const DrillChoice& c, std::ostream* os) { *os << c.name; }

class DrillChoiceTest : public RunProgramTest, public ::testing::WithParamInterface<DrillChoice> {};

// The session's count prompt waits over the main menu screen, whose row 18
// was erased to code-0 cells on blue first.
TEST_P(DrillChoiceTest, ReachesTheDrillSessionWithRowEighteenErased) {
  h.host.type(GetParam().keys);
  ASSERT_FALSE(h.run().has_value());
  EXPECT_EQ(h.console.screen().visible_page(), 0);
  EXPECT_EQ(h.text(12, 15, 59), "How many words do you want to do? (1 - 100): ");
  for (int col = 5; col <= 79; ++col) {
    EXPECT_EQ(h.cell(18, col).code, 0) << col;
    EXPECT_EQ(h.cell(18, col).foreground(), 7) << col;  // as the menu left it
    EXPECT_EQ(h.cell(18, col).background(), 1) << col;
  }
  EXPECT_EQ(h.cell(18, 4).code, ' ');
  EXPECT_EQ(h.cell(18, 80).code, ' ');
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DrillChoiceTest,
    ::testing::Values(DrillChoice{"EnterOnBegin", "\r"}, DrillChoice{"One", "1\r"}, DrillChoice{"Six", "6\r"},
                      DrillChoice{"Seven", "7\r"}, DrillChoice{"Eight", "8\r"}, DrillChoice{"Nine", "9\r"}),
    [](const ::testing::TestParamInfo<DrillChoice>& param_info) { return std::string(param_info.param.name); });

TEST_F(RunProgramTest, SoundOptionsComeBackToTheMainMenu) {
  h.host.type("2\r");  // sound menu
  h.host.type("2\r");  // sound off
  h.host.type("k");    // closes the box
  ASSERT_FALSE(h.run().has_value());
  EXPECT_EQ(h.state.settings.sound_off, 1);
  EXPECT_EQ(h.page(0).cells, main_menu_screen().cells);
  EXPECT_EQ(h.text(10, 23, 58, 1), "  1  - Begin                        ");  // the main menu is open again
}

TEST_F(RunProgramTest, SpeedOptionsComeBackToAFreshMainMenu) {
  h.host.type("3\r");
  h.host.type("20\r");
  ASSERT_FALSE(h.run().has_value());
  EXPECT_EQ(h.state.settings.speed, 20);
  // The prompt's rows 17 and 18 are gone: the screen was drawn anew.
  EXPECT_EQ(h.page(0).cells, main_menu_screen().cells);
  EXPECT_EQ(h.text(10, 23, 58, 1), "  1  - Begin                        ");
}

TEST_F(RunProgramTest, InstructionsComeBackToAFreshMainMenu) {
  h.host.type("4\r");
  h.host.type("n");  // leaves the instructions after their first page
  ASSERT_FALSE(h.run().has_value());
  EXPECT_EQ(h.page(0).cells, main_menu_screen().cells);
  EXPECT_EQ(h.text(10, 23, 58, 1), "  1  - Begin                        ");
}

TEST_F(RunProgramTest, SettingsStayWhileTheMenuComesBack) {
  h.host.type("3\r77\r");  // speed 77
  h.host.type("2\r2\rk");  // sound off
  h.host.type("3\r");      // the speed screen shows the setting kept
  ASSERT_FALSE(h.run().has_value());
  EXPECT_EQ(h.text(17, 5, 34), "Current speed setting is:  77 ");
  EXPECT_EQ(h.state.settings.sound_off, 1);
}

TEST_F(RunProgramTest, EveryStartOverGoesBackToTheStartingSettings) {
  h.state.starting = Settings{.speed = 80, .sound_off = 1};  // --speed 80 --sound off
  h.host.type("3\r");                                        // the speed screen at the first menu
  ASSERT_FALSE(h.run().has_value());
  EXPECT_EQ(h.text(17, 5, 34), "Current speed setting is:  80 ");
  EXPECT_EQ(h.state.settings.sound_off, 1);

  // A session ended with Q is a start over: back to 80 and no sound.
  ProgramHarness again;
  again.state.starting = Settings{.speed = 80, .sound_off = 1};
  again.host.type(kTitleKey);
  again.host.type("3\r20\r");    // speed 20
  again.host.type("1\r1\r");     // Begin, one word
  again.host.type("zzzzzz\rq");  // wrong, then Q on the feedback screen
  again.host.type("3\r");        // the speed screen after the start over
  ASSERT_FALSE(again.run().has_value());
  EXPECT_EQ(again.text(17, 5, 34), "Current speed setting is:  80 ");
  EXPECT_EQ(again.state.settings.speed, 80);
  EXPECT_EQ(again.state.settings.sound_off, 1);
}

}  // namespace
}  // namespace orthix
