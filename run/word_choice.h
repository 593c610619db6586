// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Which words the run drills, decided before the terminal is touched: the
// built-in list, the --words file, or the words --review finds in the history.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/word_file.h"
#include "record/word_source.h"
#include "record/word_standing.h"
#include "run/run_ending.h"

namespace orthix {

// The learner's words in the review's schedule and those learnt, or why the
// history cannot be read.
using HistoryReader = std::function<std::variant<std::vector<WordStanding>, std::string>()>;

// A line to say before the terminal is taken, the run going on.
using Notice = std::function<void(const std::string& line)>;
// Writes it to standard error after "orthix: ", shown safely.
void print_notice(const std::string& line);

// The own list (nothing: the built-in one), or how the run ends instead: a
// word file that cannot be used (status 2; a name that is no file is looked
// up among the machine's lists, as --lists shows them; a KVTML file is read
// in --language), a history that cannot be read
// (1), nothing due on the calendar day `today` (0, with the line that says
// when the next words are). Words of the history that cannot be asked are
// left out of a review, in one notice; the entries of a list left out in
// one line for after the drill (`after_drill`).
// The list of `file`, a path or one of the machine's lists by its short
// name (fr/animals), read in `language`; or the refusal that names it.
std::variant<LoadedWordFile, std::string> load_named_list(const std::string& file,
                                                          const std::optional<std::string>& language);

std::variant<std::optional<OwnWordList>, RunEnding> choose_words(
    const CommandLine& command, const HistoryReader& read_history, std::int64_t today,
    const Notice& notice = print_notice, const Notice& after_drill = print_notice);

}  // namespace orthix
