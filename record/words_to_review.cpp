// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Choosing the words to review (see words_to_review.h).
#include "record/words_to_review.h"

#include <algorithm>
#include <cstddef>
#include <map>

namespace orthix {

std::vector<std::string> words_to_review(const std::vector<AnswerRow>& answers) {
  struct Standing {
    std::size_t last_miss = 0;  // the place of the last miss in answers
    int right_since = 0;
  };
  std::map<std::string, Standing> missed;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const AnswerRow& answer = answers[i];
    if (!answer.right) {
      missed[answer.word] = Standing{i, 0};
    } else if (const auto found = missed.find(answer.word); found != missed.end()) {
      ++found->second.right_since;
    }
  }
  std::vector<std::pair<std::size_t, std::string>> due;
  for (const auto& [word, standing] : missed)
    if (standing.right_since < kRightInARowToLearn) due.emplace_back(standing.last_miss, word);
  std::sort(due.begin(), due.end());
  std::vector<std::string> words;
  words.reserve(due.size());
  for (auto& [place, word] : due) words.push_back(std::move(word));
  return words;
}

}  // namespace orthix
