// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Recorded sound converted between rates: its length in seconds kept, a
// straight line staying straight, the ends kept.
#include "platform/sound/resample.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <string>
#include <vector>

namespace orthix {
namespace {

struct RateCase {
  unsigned from;
  unsigned to;
  std::size_t samples;
  std::size_t expected;  // the same length in seconds, rounded
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.from << " to " << c.to << " Hz"; }

class ResampleLength : public ::testing::TestWithParam<RateCase> {};

TEST_P(ResampleLength, KeepsTheLengthInSecondsAndARampStraight) {
  const RateCase& c = GetParam();
  std::vector<std::int16_t> ramp(c.samples);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(4 * i);
  const auto out = resample(ramp, c.from, c.to);
  ASSERT_EQ(out.size(), c.expected);
  EXPECT_EQ(out.front(), 0);
  // Sample k lies at k * from / to input samples: 4 times that on the ramp,
  // up to the last input sample.
  const double step = static_cast<double>(c.from) / c.to;
  for (std::size_t k = 0; k < out.size(); ++k) {
    const double at = std::min(static_cast<double>(k) * step, static_cast<double>(c.samples - 1));
    EXPECT_NEAR(out[k], 4 * at, 0.51) << "sample " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, ResampleLength,
                         ::testing::Values(RateCase{22050, 48000, 2205, 4800}, RateCase{22050, 44100, 1000, 2000},
                                           RateCase{48000, 22050, 4800, 2205}, RateCase{22050, 22050, 777, 777},
                                           RateCase{16000, 48000, 1, 3}),
                         [](const auto& param_info) {
                           return std::to_string(param_info.param.from) + "To" + std::to_string(param_info.param.to) +
                                  "Hz";
                         });

TEST(Resample, NothingComesOfNothingOrOfARateOfZero) {
  EXPECT_TRUE(resample({}, 22050, 48000).empty());
  EXPECT_TRUE(resample({1, 2, 3}, 0, 48000).empty());
  EXPECT_TRUE(resample({1, 2, 3}, 22050, 0).empty());
}

}  // namespace
}  // namespace orthix
