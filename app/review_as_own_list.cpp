// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The words to review as an own list (see review_as_own_list.h).
#include "app/review_as_own_list.h"

#include <algorithm>
#include <utility>

#include "record/content_hash.h"
#include "record/word_list_reader.h"
#include "record/words_to_review.h"

namespace orthix {

std::variant<std::optional<OwnWordList>, std::string> review_as_own_list(const HistoryRows& history,
                                                                         std::vector<std::string>* left_out) {
  const std::vector<std::string> due = words_to_review(history.answers);
  if (due.empty()) return std::optional<OwnWordList>{};
  // The kept words are UTF-8, as a word file is; they become code-page-437
  // texts by the same rules, one at a time, so one that cannot be asked
  // leaves the others.
  std::string text;
  std::vector<std::string> words;
  std::string first_reason;
  for (const std::string& word : due) {
    auto read = read_word_list(word + "\n");
    if (auto* problem = std::get_if<WordListProblem>(&read)) {
      if (first_reason.empty()) first_reason = problem->message;
      if (left_out != nullptr) left_out->push_back(std::move(problem->message));
      continue;
    }
    for (std::string& w : std::get<std::vector<std::string>>(read)) words.push_back(std::move(w));
    text += word + "\n";
  }
  if (words.empty()) return "the history holds no word to review that can be asked: " + first_reason;
  return std::optional<OwnWordList>{OwnWordList{kReviewListName, std::move(words), {}, 0, content_hash(text)}};
}

std::string nothing_to_review(const HistoryRows& history) {
  if (history.answers.empty())
    return "Nothing to review: no answers are kept yet; the words missed in a drill come here.\n";
  const bool any_missed = std::any_of(history.answers.begin(), history.answers.end(),
                                      [](const AnswerRow& a) { return !a.right; });
  if (!any_missed) return "Nothing to review: no word has been missed yet.\n";
  return "Nothing to review: every missed word has since been spelled right twice in a row.\n";
}

}  // namespace orthix
