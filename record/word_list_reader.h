// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading a word file: UTF-8 text, one word or short phrase a line, turned
// into the code-page-437 texts the screens and the printer show. A pure
// function over the file's bytes; the caller reads the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orthix {

// The longest entry the listing and the report lay out in their 14-column
// zones without pushing the next word on.
inline constexpr std::size_t kLongestEntry = 13;
inline constexpr std::size_t kMostEntries = 10000;
inline constexpr std::size_t kLargestWordFile = 1 << 20;

// Why a file is refused: the line (from 1; 0 for the file as a whole) and
// what is wrong, in words for the user.
struct WordListProblem {
  std::size_t line = 0;
  std::string message;
  std::size_t column = 0;  // where in the line, for a file that is not read line by line; 0: not told
  friend bool operator==(const WordListProblem&, const WordListProblem&) = default;
};

// Blank lines and lines starting with # are skipped, a byte-order mark and
// CR LF line ends accepted, blanks around an entry dropped. An entry is 1 to
// 13 characters of code page 437: letters (ASCII and the accented ones the
// code page has), apostrophes, hyphens and single blanks between words, and
// at least one letter.
std::variant<std::vector<std::string>, WordListProblem> read_word_list(std::string_view bytes);

// The kinds of entry the drill cannot ask, for a summary of those left out.
enum class EntryFault { too_long, character, blanks, no_letter };

struct EntryRefusal {
  EntryFault fault = EntryFault::character;
  std::string message;  // the entry, quoted, and what is wrong: "\"naïve,\" contains a comma"
};

// One entry, its blanks around already dropped, by the rules above: its
// code-page-437 text, or why it cannot be asked.
std::variant<std::string, EntryRefusal> read_word_list_entry(std::string_view entry);

}  // namespace orthix
