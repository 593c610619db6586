// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The blink in the built program's window at the PC's rates, read from the X
// server: the VGA's 70 frames a second, blinking characters changing phase
// every 16 frames (the main menu's highlight) and the underline cursor every
// 8 (the count prompt). Only the two phases of the headless picture are
// ever shown; the time between phase changes is measured over repeated
// reads of the window, for a bounded time.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/window_look.h"
#include "tests/platform/support/xvfb_display.h"

namespace orthix {
namespace {

using testing::headless_run;
using testing::keys_typed;
using testing::QuietDevices;
using testing::window_environment;
using testing::WindowLook;
using testing::XvfbDisplay;
using Clock = std::chrono::steady_clock;

struct BlinkCase {
  const char* name;
  const char* what;
  const char* typed;     // from the title
  double phase_seconds;  // the PC's: VGA frames at 70 a second
  // A case prints as its name, not its bytes.
  friend void PrintTo(const BlinkCase& c, std::ostream* os) { *os << c.name; }
};

class WindowBlink : public ::testing::TestWithParam<BlinkCase> {};

TEST_P(WindowBlink, ChangesPhaseAtThePcsRate) {
  const BlinkCase& c = GetParam();
  QuietDevices quiet;
  XvfbDisplay x;
  XvfbDisplay::Program program = x.start({"--window", "--no-history"}, window_environment(quiet));
  ASSERT_TRUE(x.wait_for_window(15));
  WindowLook title(headless_run({}).last);
  ASSERT_TRUE(x.wait_for_image([&](const XvfbDisplay::Image& i) { return title.shown_by(i); }, 15));
  x.type_text(c.typed);
  WindowLook look(headless_run(keys_typed(c.typed)).last);
  ASSERT_TRUE(x.wait_for_image([&](const XvfbDisplay::Image& i) { return look.shown_by(i); }, 15));
  ASSERT_EQ(look.looks(x.window_image()), 2u) << c.what << ": two phases that look different";

  // Reads for 3 s (at most 6 s in all, however slow the reads): the moment of
  // each change of phase, a read's moment half-way through it.
  const auto begin = Clock::now();
  const auto seconds_since = [&](Clock::time_point t) { return std::chrono::duration<double>(t - begin).count(); };
  std::vector<double> changes;
  std::optional<std::size_t> last_phase;
  int reads = 0, in_neither = 0;
  while (seconds_since(Clock::now()) < 3.0) {
    const auto before = Clock::now();
    const XvfbDisplay::Image image = x.window_image();
    const double at = (seconds_since(before) + seconds_since(Clock::now())) / 2;
    ++reads;
    const std::optional<std::size_t> phase = look.phase_shown(image);
    if (!phase) {
      ++in_neither;
      continue;
    }
    if (last_phase && *phase != *last_phase) changes.push_back(at);
    last_phase = phase;
    ASSERT_LT(seconds_since(Clock::now()), 6.0) << "reads too slow to measure";
  }
  EXPECT_EQ(in_neither, 0) << "of " << reads << " reads, some showed neither phase";
  const int expected_changes = static_cast<int>(3.0 / c.phase_seconds);
  ASSERT_GE(static_cast<int>(changes.size()), expected_changes - 2) << c.what << ": " << reads << " reads";
  EXPECT_LE(static_cast<int>(changes.size()), expected_changes + 2) << c.what;
  // The mean phase over all the changes seen, within 10 %; each one alone
  // within the reads' spacing and a tolerant 40 ms more.
  const double mean = (changes.back() - changes.front()) / static_cast<double>(changes.size() - 1);
  EXPECT_NEAR(mean, c.phase_seconds, c.phase_seconds * 0.1) << c.what;
  const double spacing = 3.0 / reads;
  for (std::size_t i = 1; i < changes.size(); ++i)
    EXPECT_NEAR(changes[i] - changes[i - 1], c.phase_seconds, 2 * spacing + 0.04) << c.what << ", change " << i;

  x.close_window();
  EXPECT_EQ(program.wait_exit(10), 129);
}

INSTANTIATE_TEST_SUITE_P(
    PcRates, WindowBlink,
    ::testing::Values(BlinkCase{"BlinkingCharacters", "the menu's blinking highlight", " ", 16.0 / 70.0},
                      BlinkCase{"Cursor", "the count prompt's cursor", " \r", 8.0 / 70.0}),
    [](const ::testing::TestParamInfo<BlinkCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace orthix
