// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Choosing the word of each pass (see word_draw.h).
#include "drill/word_draw.h"

#include <numeric>
#include <utility>

namespace orthix {
namespace {

constexpr int kDrawableWords = 350;

void shuffle_round(Console& console, OwnWordList& list) {
  list.round.resize(list.words.size());
  std::iota(list.round.begin(), list.round.end(), std::size_t{0});
  for (std::size_t i = list.round.size(); i-- > 1;) {
    const auto j = static_cast<std::size_t>(console.random_unit() * static_cast<float>(i + 1));
    std::swap(list.round[i], list.round[j < i ? j : i]);
  }
  list.next = 0;
}

}  // namespace

std::int16_t draw_word_index(Console& console) {
  const float scaled = console.random_unit() * static_cast<float>(kDrawableWords);
  return static_cast<std::int16_t>(static_cast<int>(scaled) + 1);
}

std::string draw_own_word(Console& console, OwnWordList& list) {
  if (list.next >= list.round.size()) shuffle_round(console, list);
  return list.words[list.round[list.next++]];
}

}  // namespace orthix
