// The words to review as an own list (see review_as_own_list.h).
#include "app/review_as_own_list.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "record/content_hash.h"
#include "record/word_list_reader.h"
#include "record/words_to_review.h"

namespace orthix {

std::variant<std::optional<OwnWordList>, std::string> review_as_own_list(const HistoryRows& history) {
  const std::vector<std::string> due = words_to_review(history.answers);
  if (due.empty()) return std::optional<OwnWordList>{};
  // The kept words are UTF-8, as a word file is; they become code-page-437
  // texts by the same rules.
  std::string text;
  for (const std::string& word : due) text += word + "\n";
  auto read = read_word_list(text);
  if (const auto* problem = std::get_if<WordListProblem>(&read)) {
    return "the history holds a word that cannot be asked: " + problem->message;
  }
  return std::optional<OwnWordList>{
      OwnWordList{kReviewListName, std::move(std::get<std::vector<std::string>>(read)), {}, 0, content_hash(text)}};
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
