// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading the user's word file from disk into an own word list, or the one
// line that says why it cannot be used.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/list_reading.h"
#include "console/unicode_rules.h"
#include "record/word_list_reader.h"
#include "record/word_source.h"

namespace orthix {

struct WordFileOptions {
  std::string name{};                     // what the list is called (a short name); "" for the path itself
  std::optional<std::string> language{};  // --language: the words in this language
  std::string folder_language{};          // the language of the folder it was found in, for a file that names none
  XmlListReader read_xml{};               // for a KVTML file; without it one is refused
};

struct LoadedWordFile {
  OwnWordList list;
  std::string left_out;  // the line that says which entries were left out, "" when none
  std::string mended;    // what was mended, "" when nothing: "curly quotes on 1 line"
};

// The refusal and the line of entries left out name the file by its path;
// the list is called by the name given. The refusal names the file and, for a bad entry, its line:
// "week3.txt:12: "naïve," contains a comma", or its line and column in a
// KVTML file. Only a regular file is read: a FIFO or a terminal would be read
// until it ends. A KVTML file's entries that cannot be asked are left out; a
// list with none left is refused.
std::variant<LoadedWordFile, std::string> load_word_file(const std::string& path, const UnicodeSource& unicode,
                                                         const WordFileOptions& options = {});

// The bytes of a regular file of at most one byte more than the largest
// list, or the refusal that names it.
std::variant<std::string, WordListProblem> read_list_file(const std::string& path);

// The one line of a refusal: the file's name shown by the rule for outside
// text (never a control character, never longer than a line), the line (and
// column) of the entry when there is one, and what is wrong. A file with
// more than one bad line gets a line for each after the first ("week.txt: 3
// problems", "line 4: ..."), at most 20, then "and 5 more".
std::string word_file_refusal(std::string_view path, const WordListProblem& problem);

}  // namespace orthix
