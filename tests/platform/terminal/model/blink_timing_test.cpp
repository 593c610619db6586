// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The blink phases on the host's clock: which phase a moment is in, and when
// the next change comes, across the edges of the half periods.
#include "platform/terminal/model/blink_timing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "console/picture.h"

namespace orthix {
namespace {

struct BlinkMoment {
  std::string name;
  double t;
  bool on;             // blinking cells show their characters at t
  double next_change;  // the first moment after t at which that changes
};

void PrintTo(const BlinkMoment& m, std::ostream* os) { *os << m.name << " (t " << m.t << ")"; }

class BlinkTiming : public ::testing::TestWithParam<BlinkMoment> {};

TEST_P(BlinkTiming, GivesThePhaseAndTheNextChange) {
  const BlinkMoment& m = GetParam();
  EXPECT_EQ(blink_on_at(m.t), m.on);
  EXPECT_DOUBLE_EQ(next_blink_change(m.t), m.next_change);
  EXPECT_GT(next_blink_change(m.t), m.t) << "the next change is always later";
  EXPECT_NE(blink_on_at(next_blink_change(m.t)), m.on) << "and brings the other phase";
}

// kBlinkHalfPeriod is a quarter of a second.
static_assert(kBlinkHalfPeriod == 0.25);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Moments, BlinkTiming,
    ::testing::Values(
        BlinkMoment{"Start", 0.0, true, 0.25},
        BlinkMoment{"InTheFirstHalf", 0.1, true, 0.25},
        BlinkMoment{"JustBeforeTheFirstChange", 0.2499, true, 0.25},
        BlinkMoment{"AtTheFirstChange", 0.25, false, 0.5},
        BlinkMoment{"InTheSecondHalf", 0.4, false, 0.5},
        BlinkMoment{"AtAWholePeriod", 0.5, true, 0.75},
        BlinkMoment{"ThreeQuarters", 0.75, false, 1.0},
        BlinkMoment{"AnHourOn", 3600.1, true, 3600.25},
        BlinkMoment{"AnHourOff", 3600.3, false, 3600.5},
        BlinkMoment{"BeforeTheStart", -0.1, false, 0.0}),
    [](const auto& param_info) { return param_info.param.name; });
// clang-format on

TEST(BlinkTimingOddMoments, AMomentNoIntegerHoldsIsOffNotUndefined) {
  EXPECT_FALSE(blink_on_at(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(blink_on_at(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_TRUE(std::isnan(next_blink_change(std::numeric_limits<double>::quiet_NaN())));
  // A moment beyond any 64-bit count of half periods still has a phase.
  EXPECT_TRUE(blink_on_at(1e300));
}

}  // namespace
}  // namespace orthix
