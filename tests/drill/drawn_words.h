// What a session should ask, worked out the way the generator and the list
// are documented: the list's words by number, the slots the generator gives,
// and the column a word starts at.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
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

// The column a word of `length` letters starts at on the 40-column row.
inline int centring_column(std::size_t length) {
  static const int columns[14] = {0, 0, 0, 18, 18, 18, 17, 16, 16, 16, 15, 14, 14, 14};
  return columns[length];
}

}  // namespace orthix::testing
