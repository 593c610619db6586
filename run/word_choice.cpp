// --words reads its file; --review reads the history only when it is asked.
#include "run/word_choice.h"

#include <utility>

#include "app/review_as_own_list.h"
#include "app/word_file.h"

namespace orthix {

namespace {

std::variant<std::optional<OwnWordList>, RunEnding> due_words(const HistoryReader& read_history, std::int64_t today) {
  auto scheduled = read_history();
  if (const auto* why = std::get_if<std::string>(&scheduled))
    return RunEnding::refusal(1, "the history cannot be read: " + *why);
  const ReviewChoice choice = words_to_review(std::get<std::vector<WordStanding>>(scheduled), today);
  auto list = review_as_own_list(choice.due);
  if (const auto* why = std::get_if<std::string>(&list)) return RunEnding::refusal(1, *why);
  auto& due = std::get<std::optional<OwnWordList>>(list);
  if (!due) return RunEnding{0, nothing_to_review(choice, today)};
  return std::move(due);
}

}  // namespace

std::variant<std::optional<OwnWordList>, RunEnding> choose_words(
    const CommandLine& command, const HistoryReader& read_history, std::int64_t today) {
  if (command.review) return due_words(read_history, today);
  if (!command.words_file) return std::optional<OwnWordList>{};
  auto loaded = load_word_file(*command.words_file);
  if (const auto* refusal = std::get_if<std::string>(&loaded)) return RunEnding::refusal(2, *refusal);
  return std::optional<OwnWordList>(std::move(std::get<OwnWordList>(loaded)));
}

}  // namespace orthix
