// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The 24-bit generator: seeding from a double's bits and the next value.
#include "console/random_generator.h"

#include <bit>

namespace orthix {

void RandomGenerator::seed(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto mixed = static_cast<std::uint32_t>(((bits >> 32) ^ (bits >> 48)) & 0xFFFF);
  state_ = (state_ & 0xFF) | (mixed << 8);
}

float RandomGenerator::next_unit() {
  state_ = static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * 16598013u + 12820163u) & 0xFFFFFF);
  return static_cast<float>(state_) / 16777216.0f;
}

}  // namespace orthix
