// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What one drill session produces: the count asked, the score and the missed
// words. Kept until the next start over, so the results screen and the
// reports can read it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orthix {

// The first 50 missed words are kept, in the order they were missed.
inline constexpr std::int16_t kRecordedMisses = 50;

struct SessionRecord {
  std::int16_t word_count = 0;                                  // the number of words asked for
  std::int16_t score = 0;                                       // words spelled right
  std::int16_t missed_count = 0;                                // words missed, also those beyond the first 50
  std::array<std::string, kRecordedMisses + 1> missed_words{};  // slots 1-50; slot 0 unused
  std::string last_missed_word;

  void record_right() { ++score; }
  // Counts the miss and keeps the word while one of the 50 slots is free.
  void record_miss(std::string_view word);
};

}  // namespace orthix
