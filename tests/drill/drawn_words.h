// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What a session should ask, worked out the way the generator and the list
// are documented: the list's words by number, the slots the generator gives,
// and the column a word starts at.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "record/word_list.h"

namespace orthix::testing {

// The list's words, numbered from 1.
inline std::vector<std::string> list_words() {
  WordList list;
  std::vector<std::string> words{""};
  for (int n = 1; n <= WordList::kWordCount; ++n) words.push_back(list.next_word());
  return words;
}

// The generator state after seeding a fresh one with `seed`: bits 8-23 take
// bits 32-47 xor bits 48-63 of the seed as a double, bits 0-7 keep those of
// the start state 327680.
inline std::uint32_t seeded_state(double seed) {
  const auto bits = std::bit_cast<std::uint64_t>(seed);
  return static_cast<std::uint32_t>(((bits >> 32) ^ (bits >> 48)) & 0xFFFF) << 8 | (327680u & 0xFF);
}

// The slots drawn from `state`, one per word:
// state <- (state * 16598013 + 12820163) mod 2^24, slot = int(state / 2^24 * 350) + 1.
inline std::vector<int> expected_slots(std::uint32_t state, int count) {
  std::vector<int> slots;
  for (int i = 0; i < count; ++i) {
    state = static_cast<std::uint32_t>((std::uint64_t{state} * 16598013u + 12820163u) % (1u << 24));
    const float unit = static_cast<float>(state) / 16777216.0f;
    slots.push_back(static_cast<int>(unit * 350.0f) + 1);
  }
  return slots;
}

// The order an own list of n words is asked in over `rounds` rounds from
// `state`: each round starts from 0..n-1 in order, and for i from n-1 down to
// 1 place i swaps with place int(unit * (i + 1)) of the next generator value.
inline std::vector<std::size_t> expected_rounds(std::uint32_t state, std::size_t n, int rounds) {
  std::vector<std::size_t> asked;
  for (int r = 0; r < rounds; ++r) {
    std::vector<std::size_t> order(n);
    for (std::size_t k = 0; k < n; ++k) order[k] = k;
    for (std::size_t i = n - 1; i >= 1; --i) {
      state = static_cast<std::uint32_t>((std::uint64_t{state} * 16598013u + 12820163u) % (1u << 24));
      const float unit = static_cast<float>(state) / 16777216.0f;
      std::swap(order[i], order[static_cast<std::size_t>(unit * static_cast<float>(i + 1))]);
    }
    asked.insert(asked.end(), order.begin(), order.end());
  }
  return asked;
}

// The column a word of `length` letters starts at on the 40-column row.
inline int centring_column(std::size_t length) {
  static const int columns[14] = {0, 20, 19, 18, 18, 18, 17, 16, 16, 16, 15, 14, 14, 14};
  return columns[length];
}

}  // namespace orthix::testing
