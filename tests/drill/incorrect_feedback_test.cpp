// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The screen after a wrong answer, on the headless host.
#include "drill/incorrect_feedback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/drill/recording_host.h"
#include "tests/support/program_harness.h"

namespace orthix {
namespace {

using testing::ProgramHarness;

using testing::kTick;

// The column checks below depend on its eight letters: starting at column 15 it ends at 22 and
// leaves 18 blanks up to column 40.
constexpr std::string_view kWord = "zeppelin";

void prepare(Console& console) {
  // What the drill session leaves in force before the call.
  console.set_width(40);
  console.set_color(15, 1);
}

// Each test gets a fresh harness, so tones and key waits are counted from an empty record and the
// clock starts at zero.
struct IncorrectFeedback : ::testing::Test {
  ProgramHarness h;
  void SetUp() override { prepare(h.console); }
  // No key is typed beforehand, so the tests expect false: the call stops at its closing key wait,
  // and the finished screen can still be read from the console.
  bool show() {
    return h.call([&] { show_incorrect_feedback(h.console, h.state.settings, kWord); });
  }
};

TEST_F(IncorrectFeedback, PlaysSevenFallingRowTonesThenSevenBuzzes) {
  EXPECT_FALSE(show());
  struct Expected {
    int frequency;
    double start_ticks;
    double ticks;
  };
  // Each start is the sum of the lengths before it: seven row tones of 2 ticks end at 14, and
  // seven buzzes of 4 ticks follow, the last from 38 to 42.
  const std::vector<Expected> expected = {
      {124, 0, 2}, {113, 2, 2}, {104, 4, 2}, {96, 6, 2},  {89, 8, 2},  {83, 10, 2}, {78, 12, 2},
      {85, 14, 4}, {85, 18, 4}, {85, 22, 4}, {85, 26, 4}, {85, 30, 4}, {85, 34, 4}, {85, 38, 4},
  };
  ASSERT_EQ(h.host.tones.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(h.host.tones[i].frequency, expected[i].frequency) << i;
    EXPECT_NEAR(h.host.tones[i].start, expected[i].start_ticks * kTick, 1e-9) << i;
    EXPECT_NEAR(h.host.tones[i].seconds, expected[i].ticks * kTick, 1e-9) << i;
  }
  ASSERT_EQ(h.host.key_waits.size(), 1u);
  EXPECT_NEAR(h.host.key_waits[0], 38 * kTick, 1e-9);  // while the last buzz sounds
}

TEST_F(IncorrectFeedback, WithSoundOffCountsTheSamePausesInSilence) {
  h.state.settings.sound_off = 1;
  EXPECT_FALSE(show());
  EXPECT_TRUE(h.host.tones.empty());
  ASSERT_EQ(h.host.key_waits.size(), 1u);
  // Each of the seven rows costs 25000 steps in place of its tone plus 500 more, and each buzz
  // 25000: 178500 + 175000 = 353500 steps before the key wait.
  EXPECT_NEAR(h.host.key_waits[0], (7 * (25000 + 500) + 7 * 25000) * kSecondsPerStep, 1e-9);
}

TEST_F(IncorrectFeedback, ShowsTheWordSevenTimesAndTheBee) {
  EXPECT_FALSE(show());
  for (int c = 1; c <= 40; ++c) EXPECT_EQ(h.cell(1, c), Cell::make(219, 3, 1, false)) << c;
  EXPECT_EQ(h.text(5, 1, 40), "    Incorrect! Should be...             ");
  EXPECT_EQ(h.cell(5, 5).foreground(), 15);
  for (int r = 10; r <= 16; ++r) {
    EXPECT_EQ(h.text(r, 1, 40), "              zeppelin                  ") << r;
    // The colour run is wider than the word, taking in the three blanks before it at columns 12 to
    // 14.
    for (int c = 12; c <= 22; ++c) EXPECT_EQ(h.cell(r, c).attribute, Cell::make(' ', 14, 1, false).attribute) << r;
  }
  EXPECT_EQ(h.text(9, 1, 40), std::string(40, ' '));
  EXPECT_EQ(h.text(17, 1, 40), std::string(40, ' '));
  EXPECT_EQ(h.text(19, 10, 28), "\xD6\x01\xB7 The B got you! ");
  for (int c = 10; c <= 27; ++c) EXPECT_EQ(h.cell(19, c).foreground(), 14) << c;
  EXPECT_EQ(h.cell(20, 11), Cell::make(179, 4, 1, false));
  EXPECT_EQ(h.text(20, 1, 40), std::string(10, ' ') + "\xB3" + std::string(29, ' '));
  EXPECT_EQ(h.text(25, 1, 40), " [Q]= Quit    [Any Other Key]= Continue ");
  for (int c = 1; c <= 40; ++c) EXPECT_EQ(h.cell(25, c).attribute, Cell::make(' ', 15, 3, false).attribute) << c;
}

TEST(IncorrectFeedbackOrder, EachRowAfterItsToneAndTheBeeOnlyAfterTheBuzz) {
  testing::RecordingHost host;
  Console console{host};
  prepare(console);
  // With no key typed the exception is the expected end, and the last picture recorded is the one
  // on view at the key wait.
  EXPECT_THROW(show_incorrect_feedback(console, Settings{}, kWord), HeadlessHost::OutOfKeys);
  ASSERT_FALSE(host.shown.empty());
  EXPECT_EQ(host.shown.back().text(16, 15, 22), "zeppelin");
  for (const testing::ShownPicture& p : host.shown) {
    // Comparing addresses finds the last picture, which works only while the loop takes its
    // elements by reference.
    const bool key_wait = &p == &host.shown.back();
    // While a tone waits for the speaker, the rows drawn so far are those
    // whose tones have started; the bee comes only at the key.
    int rows = 0;
    for (int r = 10; r <= 16; ++r) rows += p.text(r, 15, 22) == "zeppelin" ? 1 : 0;
    const auto started = std::count_if(host.tones.begin(), host.tones.end(),
                                       [&](const ToneEvent& t) { return t.start <= p.at + 1e-9; });
    EXPECT_LE(rows, started) << p.at;
    // The buzzes are counted as started tones too, hence the cap at seven: with 3 tones started 2
    // or 3 rows must stand, with 10 started at least 6.
    EXPECT_GE(rows, std::min<long>(7, started) - 1) << p.at;  // the newest row follows its 500 steps
    EXPECT_EQ(p.cell(19, 11).code == 1, key_wait) << p.at;
  }
}

TEST(IncorrectFeedbackKey, TheClosingKeyComesBackAndLeavesWhiteOnBlue) {
  for (const char typed : {'q', 'x'}) {
    ProgramHarness h;
    prepare(h.console);
    h.host.type(std::string(1, typed));
    // Declared outside the lambda because the harness call itself reports only whether the
    // function returned.
    KeyPress key{};
    ASSERT_TRUE(h.call([&] { key = show_incorrect_feedback(h.console, h.state.settings, kWord); }));
    EXPECT_EQ(key, KeyPress::character(static_cast<std::uint8_t>(typed)));
    // The rows are drawn in 14 on 1 and the legend in 15 on 3, so the colours must be set again
    // before the return.
    EXPECT_EQ(h.console.screen().foreground(), 15);
    EXPECT_EQ(h.console.screen().background(), 1);
  }
}

}  // namespace
}  // namespace orthix
