// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The 24-bit generator, bit for bit.
#include "console/random_generator.h"

#include <gtest/gtest.h>

namespace orthix {
namespace {

TEST(RandomGenerator, FirstValuesFromTheStartState) {
  RandomGenerator r;
  EXPECT_EQ(r.state(), 327680u);
  EXPECT_DOUBLE_EQ(r.next_unit(), 0.7055475115776062);
  EXPECT_DOUBLE_EQ(r.next_unit(), 0.5334240198135376);
  EXPECT_DOUBLE_EQ(r.next_unit(), 0.5795186161994934);
}

TEST(RandomGenerator, SeedMixesTheDoublesHighWordsIntoBits8To23) {
  RandomGenerator r;
  // 43200.5 is 0x40E5181000000000: bits 48-63 0x40E5, bits 32-47 0x1810.
  r.seed(43200.5);
  EXPECT_EQ(r.state(), ((0x40E5u ^ 0x1810u) << 8) | (327680u & 0xFF));
  const std::uint32_t before = r.state();
  r.next_unit();
  r.seed(0.0);
  EXPECT_EQ(r.state() >> 8, 0u);
  EXPECT_NE(before, r.state());
}

TEST(RandomGenerator, ValuesStayInTheUnitIntervalInSteps) {
  RandomGenerator r;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.next_unit();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    ASSERT_EQ(static_cast<double>(v) * 16777216.0, static_cast<double>(r.state()));
  }
}

}  // namespace
}  // namespace orthix
