// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A word's standing from its answers (see word_standing.h).
#include "record/word_standing.h"

#include <map>
#include <utility>

namespace orthix {

void WordStanding::count(bool right_answer, const std::string& typed, std::int64_t answered_ms, std::int64_t day) {
  schedule = after_answer(schedule, right_answer, day);
  if (right_answer) {
    ++right;
  } else {
    ++missed;
    last_misspelling = typed;
  }
  last_answer_ms = answered_ms;
}

std::vector<WordStanding> standings_from(const std::vector<AnswerRow>& answers, const DayOf& day_of) {
  std::map<std::string, WordStanding> by_word;
  for (const AnswerRow& a : answers) {
    WordStanding& standing = by_word[a.word];
    standing.word = a.word;
    standing.count(a.right, a.typed, a.answered_ms, day_of(a.answered_ms));
  }
  std::vector<WordStanding> all;
  all.reserve(by_word.size());
  for (auto& [word, standing] : by_word) all.push_back(std::move(standing));
  return all;
}

}  // namespace orthix
