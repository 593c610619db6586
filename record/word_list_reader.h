// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading a word file: UTF-8 text, one word or short phrase a line, turned
// into the texts the screens and the printer show: code-page-437 codes, and
// letters beyond the code page as characters of the run (text_units.h). A pure
// function over the file's bytes; the caller reads the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/unicode_rules.h"
#include "record/entry_mending.h"

namespace orthix {

// The longest entry the listing and the report lay out in their 14-column
// zones without pushing the next word on.
inline constexpr std::size_t kLongestEntry = 13;
inline constexpr std::size_t kMostEntries = 10000;
inline constexpr std::size_t kLargestWordFile = 1 << 20;
// The longest sentence a word may carry, in characters: a line or two said
// aloud, never typed.
inline constexpr std::size_t kLongestSentence = 200;

// Most problems of a file told at once; the rest are counted.
inline constexpr std::size_t kMostProblemsTold = 20;

// One line's problem, in words for the user.
struct LineProblem {
  std::size_t line = 0;
  std::string message;
  friend bool operator==(const LineProblem&, const LineProblem&) = default;
};

// Why a file is refused: the line (from 1; 0 for the file as a whole) and
// what is wrong, in words for the user.
struct WordListProblem {
  std::size_t line = 0;
  std::string message;
  std::size_t column = 0;  // where in the line, for a file that is not read line by line; 0: not told
  // A plain file's further problems, every one found in the one reading:
  // the next ones (with the first, at most 20), then how many more.
  std::vector<LineProblem> further{};
  std::size_t untold = 0;
  friend bool operator==(const WordListProblem&, const WordListProblem&) = default;
};

// Each line's entry text is mended first (entry_mending.h): a line may give
// several entries. Blank lines and lines starting with # are skipped, a byte-order mark and
// CR LF line ends accepted, blanks around an entry dropped. An entry is 1 to
// 13 characters of code page 437: letters (ASCII and the accented ones the
// code page has), apostrophes, hyphens and single blanks between words, and
// at least one letter. An entry with characters beyond the code page is read
// by the Unicode rules (asked of `unicode` only then): composed, its
// characters counted as the learner sees them; letters of the alphabets with
// capitals written left to right (Latin, Greek, Cyrillic, Armenian, Georgian)
// with their marks are taken, and a character the drill cannot show (right to
// left, joining, wide, emoji, control, a mark without a letter) is refused by
// name. Without the rules such an entry is refused as the code page lacks it.
// After a tab a line may give a sentence with the word, said in a dictation
// (`their<TAB>They hung up their coats.`): UTF-8 as written, blanks around it
// dropped, commas and quotes allowed, at most 200 characters, no control
// character. With `sentences` given it gets one for each word, "" where the
// line has none; with `mended` given, it counts what was mended. Every bad
// line is found in the one reading, the first problem of each; a character the user cannot see is
// named by its code point and Unicode name, when the names can be had.
std::variant<std::vector<std::string>, WordListProblem> read_word_list(
    std::string_view bytes, const UnicodeSource& unicode, std::vector<std::string>* sentences = nullptr,
    MendingCounts* mended = nullptr);

// The kinds of entry the drill cannot ask, for a summary of those left out.
enum class EntryFault { too_long, character, blanks, no_letter };

struct EntryRefusal {
  EntryFault fault = EntryFault::character;
  std::string message;  // the entry, quoted, and what is wrong: "\"naïve,\" contains a comma"
};

// One entry, its blanks around already dropped, by the rules above: its
// code-page-437 text, or why it cannot be asked.
std::variant<std::string, EntryRefusal> read_word_list_entry(std::string_view entry, const UnicodeSource& unicode);

}  // namespace orthix
