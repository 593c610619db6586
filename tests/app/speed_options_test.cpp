// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The speed prompt on the headless host: what it shows, which entries it
// takes, and that a refused entry keeps the earlier speed.
#include "app/speed_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/program_harness.h"

namespace orthix {
namespace {

using testing::ProgramHarness;

class SpeedOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.console.set_color(15, 1);
    h.console.clear_screen();
    h.state.settings.speed = 37;
  }
  bool show() {
    return h.call([&] { show_speed_options(h.console, h.state.settings); });
  }
  ProgramHarness h;
};

TEST_F(SpeedOptionsTest, ShowsTheCurrentSettingAndThePrompt) {
  h.state.settings.speed = 50;
  h.host.type("42");
  ASSERT_FALSE(show());  // stopped in the entry
  EXPECT_EQ(h.text(17, 5, 34), "Current speed setting is:  50 ");
  EXPECT_EQ(h.cell(17, 5).foreground(), 7);
  EXPECT_EQ(h.cell(17, 34).background(), 1);
  const std::string prompt = "Enter a speed from 1 to 100 (1=fastest/100=slowest): ";
  ASSERT_EQ(prompt.size(), 53u);
  EXPECT_EQ(h.text(18, 5, 57), prompt);
  EXPECT_EQ(h.cell(18, 5).foreground(), 14);
  EXPECT_EQ(h.cell(18, 57).background(), 1);
  EXPECT_EQ(h.text(18, 58, 60), "42 ");  // the entry starts at column 58
  EXPECT_EQ(h.cell(18, 58).foreground(), 14);
  EXPECT_EQ(h.cell(18, 4).code, ' ');
}

struct Entry {
  const char* name;
  std::string typed;
  int speed;  // 0: refused
};

void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

class SpeedEntryTest : public SpeedOptionsTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(SpeedEntryTest, EntryIsTakenOrRefused) {
  const Entry& e = GetParam();
  h.host.type(e.typed + "\r");
  if (e.speed == 0) h.host.type("x");  // closes the box
  ASSERT_TRUE(show());
  if (e.speed != 0) {
    EXPECT_EQ(h.state.settings.speed, e.speed);
    EXPECT_TRUE(h.host.tones.empty());  // no box
  } else {
    EXPECT_EQ(h.state.settings.speed, 37);            // the earlier speed stays
    EXPECT_EQ(h.console.screen().visible_page(), 0);  // the x closed the box
    EXPECT_EQ(h.host.tones.size(), 2u);
    EXPECT_EQ(h.text(11, 26, 53, 1), "Number from 1 to 100 only...");
    EXPECT_EQ(h.cell(9, 20, 1).code, 0xDA);
    EXPECT_EQ(h.cell(13, 60, 1).code, 0xD9);
  }
  EXPECT_EQ(h.host.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SpeedEntryTest,
    ::testing::Values(Entry{"Empty", "", 50}, Entry{"OnlyBlanks", "   ", 50}, Entry{"One", "1", 1},
                      Entry{"Hundred", "100", 100}, Entry{"Middle", "73", 73}, Entry{"OneAndAHalf", "1.5", 2},
                      Entry{"FiftyAndAHalf", "50.5", 50}, Entry{"HundredAndAHalf", "100.5", 100}, Entry{"Zero", "0", 0},
                      Entry{"HundredOne", "101", 0}, Entry{"Letters", "fast", 0}, Entry{"Half", "0.5", 0},
                      Entry{"Negative", "-3", 0}, Entry{"BeyondSixteenBits", "99999", 0}, Entry{"Huge", "1E300", 0},
                      Entry{"NumberThenText", "20 please", 20}),
    [](const ::testing::TestParamInfo<Entry>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace orthix
