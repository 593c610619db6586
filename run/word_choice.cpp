// --words reads its file; --review reads the history only when it is asked.
#include "run/word_choice.h"

#include <utility>

#include "app/review_as_own_list.h"
#include "app/word_file.h"

namespace orthix {

namespace {

std::variant<std::optional<OwnWordList>, RunEnding> words_to_review(const HistoryReader& read_history) {
  auto rows = read_history();
  if (const auto* why = std::get_if<std::string>(&rows))
    return RunEnding::refusal(1, "the history cannot be read: " + *why);
  auto list = review_as_own_list(std::get<HistoryRows>(rows));
  if (const auto* why = std::get_if<std::string>(&list)) return RunEnding::refusal(1, *why);
  auto& due = std::get<std::optional<OwnWordList>>(list);
  if (!due) return RunEnding{0, nothing_to_review(std::get<HistoryRows>(rows))};
  return std::move(due);
}

}  // namespace

std::variant<std::optional<OwnWordList>, RunEnding> choose_words(const CommandLine& command,
                                                                 const HistoryReader& read_history) {
  if (command.review) return words_to_review(read_history);
  if (!command.words_file) return std::optional<OwnWordList>{};
  auto loaded = load_word_file(*command.words_file);
  if (const auto* refusal = std::get_if<std::string>(&loaded)) return RunEnding::refusal(2, *refusal);
  return std::optional<OwnWordList>(std::move(std::get<OwnWordList>(loaded)));
}

}  // namespace orthix
