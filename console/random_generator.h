// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The 24-bit linear congruential generator behind random_unit.
#pragma once

#include <cstdint>

namespace orthix {

class RandomGenerator {
 public:
  static constexpr std::uint32_t kStartState = 327680;

  // Bits 8-23 of the state become bits 32-47 xor bits 48-63 of the seed taken
  // as an IEEE double; bits 0-7 stay.
  void seed(double x);
  // state <- (state * 16598013 + 12820163) mod 2^24; result state / 2^24.
  float next_unit();
  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = kStartState;
};

}  // namespace orthix
