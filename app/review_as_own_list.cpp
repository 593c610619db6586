// The words to review as an own list (see review_as_own_list.h).
#include "app/review_as_own_list.h"

#include <numeric>
#include <utility>
#include <vector>

#include "record/content_hash.h"
#include "record/local_calendar.h"
#include "record/word_list_reader.h"

namespace orthix {

std::variant<std::optional<OwnWordList>, std::string> review_as_own_list(const std::vector<std::string>& due) {
  if (due.empty()) return std::optional<OwnWordList>{};
  // The kept words are UTF-8, as a word file is; they become code-page-437
  // texts by the same rules.
  std::string text;
  for (const std::string& word : due) text += word + "\n";
  auto read = read_word_list(text);
  if (const auto* problem = std::get_if<WordListProblem>(&read)) {
    return "the history holds a word that cannot be asked: " + problem->message;
  }
  // Asked in the order they are due: the first round is that order.
  OwnWordList list{kReviewListName, std::move(std::get<std::vector<std::string>>(read)), {}, 0, content_hash(text)};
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
