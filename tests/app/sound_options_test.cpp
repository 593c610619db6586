// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The sound menu on the headless host: which tones sound in each case, when
// they sound, and the switch left behind.
#include "app/sound_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/program_harness.h"

namespace orthix {
namespace {

using testing::ProgramHarness;

using testing::kTick;

std::vector<int> frequencies(const HeadlessHost& host) {
  std::vector<int> f;
  for (const ToneEvent& t : host.tones) f.push_back(t.frequency);
  return f;
}

class SoundOptionsTest : public ::testing::Test {
 protected:
  // Long enough for the scale's waits, short enough to end an open menu soon.
  void SetUp() override { h.host.idle_limit = 2.0; }
  bool show() {
    return h.call([&] { show_sound_options(h.console, h.state.settings); });
  }
  ProgramHarness h;
};

TEST_F(SoundOptionsTest, OnWhileOnPlaysTheBoxTonesThenTheScaleAfterTheKey) {
  h.host.type("\r");
  h.host.type("k", 5.0);  // the box is closed five seconds in
  ASSERT_TRUE(show());
  EXPECT_EQ(h.state.settings.sound_off, 0);
  ASSERT_EQ(frequencies(h.host), (std::vector<int>{250, 450, 150, 250, 350, 450}));
  EXPECT_LT(h.host.tones[1].start, 1.0);
  EXPECT_GE(h.host.tones[2].start, 5.0);
  const double ticks[] = {3, 4, 5, 6};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(h.host.tones[i + 2].seconds, ticks[i] * kTick, 1e-9) << i;
  EXPECT_EQ(h.text(12, 34, 45, 1), "Sound now ON");  // the box was the last pop-up
}

TEST_F(SoundOptionsTest, OnWhileOffPlaysOnlyTheScale) {
  h.state.settings.sound_off = 1;
  h.host.type("\rk");
  ASSERT_TRUE(show());
  EXPECT_EQ(h.state.settings.sound_off, 0);
  EXPECT_EQ(frequencies(h.host), (std::vector<int>{150, 250, 350, 450}));
  EXPECT_EQ(h.text(12, 34, 45, 1), "Sound now ON");
}

TEST_F(SoundOptionsTest, OffPlaysNothingAtAll) {
  for (int was_off : {0, 1}) {
    ProgramHarness run;
    run.state.settings.sound_off = static_cast<std::int16_t>(was_off);
    run.host.press_scan(scan::down);
    run.host.type("\rk");
    ASSERT_TRUE(run.call([&] { show_sound_options(run.console, run.state.settings); }));
    EXPECT_EQ(run.state.settings.sound_off, 1);
    EXPECT_TRUE(run.host.tones.empty()) << "sound was off: " << was_off;
    EXPECT_EQ(run.text(12, 34, 46, 1), "Sound now OFF");
  }
}

TEST_F(SoundOptionsTest, TheMenuOffersBothSettings) {
  ASSERT_FALSE(show());
  EXPECT_EQ(h.text(10, 23, 58, 1), "  1  - Sound ON (default)           ");
  EXPECT_EQ(h.text(11, 23, 58, 1), "  2  - Sound OFF                    ");
  EXPECT_EQ(h.cell(12, 22, 1).code, 0xD3);  // two entries: the bottom edge on row 12
}

TEST_F(SoundOptionsTest, AnyOtherNumberChangesNothing) {
  for (int was_off : {0, 1}) {
    ProgramHarness run;
    run.state.settings.sound_off = static_cast<std::int16_t>(was_off);
    run.host.type("3\r");
    ASSERT_TRUE(run.call([&] { show_sound_options(run.console, run.state.settings); }));
    EXPECT_EQ(run.state.settings.sound_off, was_off);
    EXPECT_TRUE(run.host.tones.empty());
    // No box was shown: page 1 still holds the menu's last picture.
    EXPECT_EQ(run.text(11, 20, 60, 1),
              run.text(11, 20, 22, 1) + "  2  - Sound OFF                    " + run.text(11, 59, 60, 1));
    EXPECT_EQ(run.cell(11, 22, 1).code, 0xBA);
  }
}

}  // namespace
}  // namespace orthix
