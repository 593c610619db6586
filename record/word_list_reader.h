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
// The longest sentence a word may carry, in characters: a line or two said
// aloud, never typed.
inline constexpr std::size_t kLongestSentence = 200;

// Why a file is refused: the line (from 1; 0 for the file as a whole) and
// what is wrong, in words for the user.
struct WordListProblem {
  std::size_t line = 0;
  std::string message;
  friend bool operator==(const WordListProblem&, const WordListProblem&) = default;
};

// Blank lines and lines starting with # are skipped, a byte-order mark and
// CR LF line ends accepted, blanks around an entry dropped. An entry is 1 to
// 13 characters of code page 437: letters (ASCII and the accented ones the
// code page has), apostrophes, hyphens and single blanks between words, and
// at least one letter.
// After a tab a line may give a sentence with the word, said in a dictation
// (`their<TAB>They hung up their coats.`): UTF-8 as written, blanks around it
// dropped, commas and quotes allowed, at most 200 characters, no control
// character. With `sentences` given it gets one for each word, "" where the
// line has none.
std::variant<std::vector<std::string>, WordListProblem> read_word_list(std::string_view bytes,
                                                                       std::vector<std::string>* sentences = nullptr);

}  // namespace orthix
