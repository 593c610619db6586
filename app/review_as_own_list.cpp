// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The words to review as an own list (see review_as_own_list.h).
#include "app/review_as_own_list.h"

#include <numeric>
#include <utility>

#include "record/content_hash.h"
#include "record/local_calendar.h"
#include "record/word_list_reader.h"

namespace orthix {

std::variant<std::optional<OwnWordList>, std::string> review_as_own_list(
    const std::vector<std::string>& due, const UnicodeSource& unicode, std::vector<std::string>* left_out) {
  if (due.empty()) return std::optional<OwnWordList>{};
  // The kept words are UTF-8, as a word file is; they become code-page-437
  // texts by the same rules, one at a time, so one that cannot be asked
  // leaves the others.
  std::string text;
  std::vector<std::string> words;
  std::string first_reason;
  for (const std::string& word : due) {
    auto read = read_word_list(word + "\n", unicode);
    if (auto* problem = std::get_if<WordListProblem>(&read)) {
      if (first_reason.empty()) first_reason = problem->message;
      if (left_out != nullptr) left_out->push_back(std::move(problem->message));
      continue;
    }
    for (std::string& w : std::get<std::vector<std::string>>(read)) words.push_back(std::move(w));
    text += word + "\n";
  }
  if (words.empty()) return "the history holds no word to review that can be asked: " + first_reason;
  // Asked in the order they are due: the first round is that order.
  OwnWordList list{kReviewListName, std::move(words), {}, 0, content_hash(text)};
  list.sentences.assign(list.words.size(), "");  // the history keeps no sentence
  list.round.resize(list.words.size());
  std::iota(list.round.begin(), list.round.end(), std::size_t{0});
  return std::optional<OwnWordList>{std::move(list)};
}

std::string nothing_to_review(const ReviewChoice& choice, std::int64_t today) {
  if (choice.next) {
    const std::int64_t n = choice.due_next;
    return "Nothing to review now: " + std::to_string(n) + (n == 1 ? " word is" : " words are") + " due on " +
           day_in_words(*choice.next, today) + ".\n";
  }
  if (choice.learnt > 0) return "Nothing to review: every word missed so far is learnt.\n";
  return "Nothing to review: no word has been missed yet.\n";
}

}  // namespace orthix
