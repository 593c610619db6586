// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The drill as the user reaches it: the whole program on the headless host,
// from the main menu's "Begin" through a session and back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/drill/drawn_words.h"
#include "tests/support/program_harness.h"

namespace orthix {
namespace {

using testing::ProgramHarness;

// Any key closes the title screen (the main menu ignores a letter), and any
// key closes the closing notice.
constexpr const char* kTitleKey = "x";
constexpr const char* kClosingKey = "x";
constexpr const char* kBegin = "\r";  // "Begin" is highlighted first

struct DrillProgram : ::testing::Test {
  ProgramHarness h;
  void SetUp() override {
    h.host.idle_limit = 30;  // longer than any wait of a session, so only an open menu stops the run
    h.host.type(kTitleKey);
  }
  bool main_menu_open() const {
    return h.console.screen().visible_page() == 1 && h.text(10, 23, 36, 1) == "  1  - Begin  ";
  }
};

TEST_F(DrillProgram, YesAtTheQuitQuestionEndsTheProgram) {
  for (const char* key : {"y", "Y"}) {
    ProgramHarness run;
    run.host.type(kTitleKey);
    run.host.type(std::string(kBegin) + "0\r" + key + kClosingKey);
    EXPECT_EQ(run.run(), 0) << key;
  }
}

TEST_F(DrillProgram, AnyOtherKeyAtTheQuitQuestionGoesBackToTheMainMenu) {
  h.host.type(std::string(kBegin) + "abc\rn");
  EXPECT_FALSE(h.run().has_value());
  EXPECT_TRUE(main_menu_open());
  EXPECT_EQ(h.console.screen().width(), 80);
}

TEST_F(DrillProgram, MaximumWarningLeadsBackToTheMainMenu) {
  h.host.type(std::string(kBegin) + "101\r ");
  EXPECT_FALSE(h.run().has_value());
  EXPECT_EQ(h.host.bells.size(), 1u);
  EXPECT_EQ(h.state.session.word_count, 101);
  EXPECT_TRUE(main_menu_open());
}

// The first `count` words a session asks after a start at that time of day.
std::vector<std::string> first_words(const TimeOfDay& t, int count) {
  const float seconds = static_cast<float>(t.hours * 3600 + t.minutes * 60 + t.seconds) +
                        static_cast<float>(t.hundredths) / 100.0f;
  const std::vector<std::string> words = testing::list_words();
  std::vector<std::string> drawn;
  for (const int slot : testing::expected_slots(testing::seeded_state(seconds), count))
    drawn.push_back(words[static_cast<std::size_t>(slot)]);
  return drawn;
}

TEST_F(DrillProgram, AsksTheWordsTheTimeOfDaySeedGives) {
  h.host.clock_time = TimeOfDay{9, 30, 15, 25};
  const std::vector<std::string> expected = first_words(h.host.clock_time, 3);
  // Two right answers (one in capitals), then the script stops at the third word.
  h.host.type(std::string(kBegin) + "3\r" + expected[0] + "\r " + to_upper(expected[1]) + "\r ");
  EXPECT_FALSE(h.run().has_value());
  EXPECT_EQ(h.state.session.score, 2);
  EXPECT_EQ(h.state.session.missed_count, 0);
  EXPECT_EQ(h.console.screen().width(), 40);
  EXPECT_EQ(h.text(5, 16, 24), "Word # 3 ");
  const int column = testing::centring_column(expected[2].size());
  const int length = static_cast<int>(expected[2].size());
  EXPECT_EQ(h.text(13, column - 1, column + length), " " + std::string(static_cast<std::size_t>(length), '\xFE') + " ");
}

// The run's choice of spoken words reaches every session of the run, and
// lasts over a start over (Q on a feedback screen).
TEST_F(DrillProgram, TheRunsSpokenWordsReachItsSessions) {
  struct Case {
    SpokenWords spoken;
    bool said_again;  // F5 during the entry
  };
  for (const Case c :
       {Case{SpokenWords::off, false}, Case{SpokenWords::say, false}, Case{SpokenWords::dictation, true}}) {
    ProgramHarness run;
    run.host.idle_limit = 30;
    run.state.spoken = c.spoken;
    const std::vector<std::string> drawn = first_words(run.host.clock_time, 1);
    run.host.type(std::string(kTitleKey) + kBegin + "1\r" + drawn[0]);
    run.host.press_scan(scan::f5);
    run.host.type("\rq");  // right, then Q: the start-over point and the main menu
    run.host.type(std::string(kBegin) + "1\r");
    EXPECT_FALSE(run.run().has_value());  // waiting at the second session's entry
    EXPECT_EQ(run.state.spoken, c.spoken);
    std::vector<std::string> said;
    for (const SpokenWord& s : run.host.spoken) said.push_back(s.word);
    std::vector<std::string> expected;
    if (c.spoken != SpokenWords::off) {
      expected = {drawn[0]};
      if (c.said_again) expected.push_back(drawn[0]);
    }
    // Then one more: the second session's word (its seed also keeps bits of
    // the generator's state, so it is not worked out here).
    ASSERT_EQ(said.size(), expected.size() + (c.spoken == SpokenWords::off ? 0 : 1));
    said.resize(expected.size());
    EXPECT_EQ(said, expected);
    EXPECT_EQ(run.text(5, 16, 24), "Word # 1 ");
  }
}

// "Sound OFF" in the sound menu silences the tones, not the speech.
TEST_F(DrillProgram, WithTheSoundSwitchedOffTheWordsAreStillSaid) {
  for (const SpokenWords spoken : {SpokenWords::say, SpokenWords::dictation}) {
    ProgramHarness run;
    run.host.idle_limit = 30;
    run.state.spoken = spoken;
    const std::vector<std::string> drawn = first_words(run.host.clock_time, 2);
    run.host.type(std::string(kTitleKey) + "2\r2\r " + kBegin + "2\r" + drawn[0] + "\r x\r ");
    EXPECT_FALSE(run.run().has_value());  // the after-session menu is open
    EXPECT_EQ(run.state.settings.sound_off, 1);
    EXPECT_TRUE(run.host.tones.empty());
    ASSERT_EQ(run.host.spoken.size(), 2u);
    EXPECT_EQ(run.host.spoken[0].word, drawn[0]);
    EXPECT_EQ(run.host.spoken[1].word, drawn[1]);
    EXPECT_EQ(run.text(3, 33, 44), " You got  1 ");
  }
}

TEST_F(DrillProgram, FinishedSessionLeadsToTheResultsWithItsScore) {
  struct Case {
    std::string count;
    std::string answers;
    const char* you_got;
    const char* out_of;
  };
  const std::vector<std::string> drawn = first_words(TimeOfDay{12, 0, 0, 0}, 2);
  for (const Case& c : {Case{"-3", "", " You got  0 ", " correct out of -3 "},
                        Case{"2", drawn[0] + "\r x\r ", " You got  1 ", " correct out of  2 "}}) {
    ProgramHarness run;
    run.host.idle_limit = 30;
    run.host.type(std::string(kTitleKey) + kBegin + c.count + "\r" + c.answers);
    EXPECT_FALSE(run.run().has_value()) << c.count;  // the after-session menu is open
    EXPECT_EQ(run.text(3, 33, 44), c.you_got) << c.count;
    EXPECT_EQ(run.text(4, 30, 48), c.out_of) << c.count;
    EXPECT_EQ(run.console.screen().width(), 80);
  }
}

TEST_F(DrillProgram, QOnAFeedbackScreenStartsOverWithSpeedFiftyAndSoundOn) {
  struct Case {
    std::string answer;
    const char* screen_text;  // row 12 of the correct screen, row 5 of the other
  };
  const std::string drawn = first_words(TimeOfDay{12, 0, 0, 0}, 1)[0];
  for (const Case& c : {Case{"x", "Incorrect!"}, Case{drawn, "Very good!"}}) {
    const std::string script = std::string(kTitleKey) +
                               "2\r2\r "   // Sound Options, Sound OFF, close the box
                               "3\r7\r" +  // Speed Options, speed 7
                               kBegin +
                               "2\r" + c.answer + "\r";
    ProgramHarness at_legend;
    at_legend.host.idle_limit = 30;
    at_legend.host.type(script);
    EXPECT_FALSE(at_legend.run().has_value());
    EXPECT_EQ(at_legend.state.settings.speed, 7);
    EXPECT_EQ(at_legend.state.settings.sound_off, 1);
    const std::string shown = at_legend.row(5) + at_legend.row(12);
    EXPECT_NE(shown.find(c.screen_text), std::string::npos) << c.answer;

    ProgramHarness run;
    run.host.idle_limit = 30;
    run.host.type(script + "q");
    EXPECT_FALSE(run.run().has_value()) << c.answer;
    EXPECT_TRUE(run.host.tones.empty()) << c.answer;  // the session ran with the sound off
    // Back at the main menu, everything reset.
    EXPECT_EQ(run.state.settings.speed, 50);
    EXPECT_EQ(run.state.settings.sound_off, 0);
    EXPECT_EQ(run.state.session.score, 0);
    EXPECT_EQ(run.state.session.missed_count, 0);
    EXPECT_EQ(run.state.session.missed_words[1], "");
    EXPECT_EQ(run.state.session.word_count, 0);
    EXPECT_EQ(run.console.screen().width(), 80);
    EXPECT_EQ(run.console.screen().visible_page(), 1);
    EXPECT_EQ(run.text(10, 23, 36, 1), "  1  - Begin  ");
    EXPECT_EQ(run.host.keys_left(), 0u);
  }
}

}  // namespace
}  // namespace orthix
