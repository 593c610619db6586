// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The screen after a right answer, on the headless host.
#include "drill/correct_feedback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drill/recording_host.h"
#include "tests/support/program_harness.h"

namespace orthix {
namespace {

using testing::ProgramHarness;

using testing::kTick;

struct CorrectFeedback : ::testing::Test {
  ProgramHarness h;
  void SetUp() override {
    // What the drill session leaves in force before the call.
    h.console.set_width(40);
    h.console.set_color(15, 1);
  }
  bool show() {
    return h.call([&] { show_correct_feedback(h.console, h.state.settings); });
  }
};

TEST_F(CorrectFeedback, PlaysFiveFallingTonesInEachOfEightPasses) {
  EXPECT_FALSE(show());  // stops at the legend's key
  const std::vector<int> falling = {1503, 752, 501, 376, 301};
  ASSERT_EQ(h.host.tones.size(), 40u);
  for (std::size_t i = 0; i < 40; ++i) {
    EXPECT_EQ(h.host.tones[i].frequency, falling[i % 5]) << i;
    EXPECT_NEAR(h.host.tones[i].start, static_cast<double>(i) * kTick, 1e-9) << i;
    EXPECT_NEAR(h.host.tones[i].seconds, kTick, 1e-9) << i;
  }
  // The legend comes while the last tone still sounds.
  ASSERT_EQ(h.host.key_waits.size(), 1u);
  EXPECT_NEAR(h.host.key_waits[0], 39 * kTick, 1e-9);
}

TEST_F(CorrectFeedback, WithSoundOffCountsTheSameSlotsInSilence) {
  h.state.settings.sound_off = 1;
  EXPECT_FALSE(show());
  EXPECT_TRUE(h.host.tones.empty());
  ASSERT_EQ(h.host.key_waits.size(), 1u);
  EXPECT_NEAR(h.host.key_waits[0], 40 * 20000 * kSecondsPerStep, 1e-9);
}

TEST_F(CorrectFeedback, ShowsTheLastPassInWhiteOnBlackAboveTheLegend) {
  EXPECT_FALSE(show());
  for (int c = 1; c <= 40; ++c) {
    EXPECT_EQ(h.cell(1, c), Cell::make(219, 3, 1, false)) << c;
    EXPECT_EQ(h.cell(25, c).foreground(), 15) << c;
    EXPECT_EQ(h.cell(25, c).background(), 3) << c;
  }
  EXPECT_EQ(h.text(25, 1, 40), " [Q]= Quit    [Any Other Key]= Continue ");
  EXPECT_EQ(h.text(12, 11, 30), "     Very good!     ");
  for (int c = 12; c <= 29; ++c) EXPECT_EQ(h.cell(12, c).attribute, Cell::make(' ', 15, 0, false).attribute) << c;
  EXPECT_EQ(h.cell(12, 11).background(), 1);
  EXPECT_EQ(h.cell(12, 30).background(), 1);
  EXPECT_EQ(h.cell(13, 20), Cell::make(' ', 15, 1, false));  // cleared in blue
}

TEST(CorrectFeedbackPasses, RunThroughBackgroundsOneToEight) {
  testing::RecordingHost host;
  Console console{host};
  ProgramRecord state;
  console.set_width(40);
  console.set_color(15, 1);
  EXPECT_THROW(show_correct_feedback(console, state.settings), HeadlessHost::OutOfKeys);
  // Every tone that waits for the one before shows the pass being played.
  std::vector<int> backgrounds;
  for (const testing::ShownPicture& p : host.shown) {
    EXPECT_EQ(p.text(12, 12, 29), "    Very good!    ");
    const int bg = p.cell(12, 12).background();
    if (backgrounds.empty() || backgrounds.back() != bg) backgrounds.push_back(bg);
  }
  // Background 8 shows as black.
  EXPECT_EQ(backgrounds, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}));
}

TEST_F(CorrectFeedback, TheClosingKeyComesBackAndLeavesWhiteOnBlue) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"q", "Q"}, {"Q", "Q"}, {"x", "X"}, {"7", "7"}, {" ", " "}};
  for (const auto& [typed, stored] : cases) {
    ProgramHarness run;
    run.console.set_width(40);
    run.console.set_color(15, 1);
    run.host.type(typed);
    KeyPress key{};
    ASSERT_TRUE(run.call([&] { key = show_correct_feedback(run.console, run.state.settings); })) << typed;
    EXPECT_EQ(key, KeyPress::character(static_cast<std::uint8_t>(typed[0]))) << typed;
    EXPECT_EQ(std::string(1, key.upper_character()), stored) << typed;
    EXPECT_EQ(run.console.screen().foreground(), 15);
    EXPECT_EQ(run.console.screen().background(), 1);
  }
}

}  // namespace
}  // namespace orthix
