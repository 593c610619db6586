// Which words the run drills, decided before the terminal is touched: the
// built-in list, the --words file, or the words --review finds in the history.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "app/command_line.h"
#include "record/history_rows.h"
#include "record/word_source.h"
#include "run/run_ending.h"

namespace orthix {

// The history as it is kept, or why it cannot be read.
using HistoryReader = std::function<std::variant<HistoryRows, std::string>()>;

// The own list (nothing: the built-in one), or how the run ends instead: a
// word file that cannot be used (status 2), a history that cannot be read
// (1), nothing to review (0, with the line that says so).
std::variant<std::optional<OwnWordList>, RunEnding> choose_words(const CommandLine& command,
                                                                 const HistoryReader& read_history);

}  // namespace orthix
