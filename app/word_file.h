// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading the user's word file from disk into an own word list, or the one
// line that says why it cannot be used.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "console/unicode_rules.h"
#include "record/word_list_reader.h"
#include "record/word_source.h"

namespace orthix {

// The refusal names the file and, for a bad entry, its line:
// "week3.txt:12: "naïve," contains a comma". Only a regular file is read: a
// FIFO or a terminal would be read until it ends.
std::variant<OwnWordList, std::string> load_word_file(const std::string& path, const UnicodeSource& unicode);

// The one line of a refusal: the file's name shown by the rule for outside
// text (never a control character, never longer than a line), the line of
// the entry when there is one, and what is wrong.
std::string word_file_refusal(std::string_view path, const WordListProblem& problem);

}  // namespace orthix
