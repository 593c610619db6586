// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A list file's bytes read into the words the drill can ask: a plain word
// file by its line rules (a bad line refuses the file, every bad line told),
// a KVTML file through the reader given, each of its entries mended and
// judged by the same rules for one entry and those the drill cannot ask left
// out and counted.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "record/entry_mending.h"
#include "record/list_entries.h"
#include "record/word_list_reader.h"

namespace orthix {

// Reads a structured (XML) list's bytes, its words in `language` or its
// first language; the real one is the KVTML reader of platform/lists.
using XmlListReader = std::function<std::variant<ListEntries, WordListProblem>(
    std::string_view bytes, const std::optional<std::string>& language)>;

struct ListReading {
  std::string title;                      // "" for a plain file
  std::string language;                   // the file's, or the one asked for a plain file; "" when not known
  std::vector<std::string> words;         // code-page-437 texts, the ones the drill can ask
  std::vector<std::string> sentences;     // one for each word, "" where there is none
  std::size_t entries = 0;                // in the file, those left out included, the inactive ones not
  std::size_t inactive = 0;               // entries the file marks inactive
  std::array<std::size_t, 4> left_out{};  // by EntryFault
  MendingCounts mended{};                 // what was mended of the entries, by kind
  std::size_t left_out_count() const;
};

// Whether the bytes are an XML document rather than a plain word file: the
// first character after a byte-order mark and blanks is "<", which no plain
// entry can begin with.
bool is_xml_list(std::string_view bytes);

// The file's words; a problem for a plain file with a bad line, or an XML
// file the reader refuses. A KVTML file with no entry left is not refused
// here (a listing shows it); the caller decides.
std::variant<ListReading, WordListProblem> read_list(std::string_view bytes, const UnicodeSource& unicode,
                                                     const XmlListReader& read_xml,
                                                     const std::optional<std::string>& language);

// The line after the drill that says what was left out of `name`, "" when
// nothing was: "2 of 44 entries of animals.kvtml were left out (longer than
// 13 characters)".
std::string left_out_line(const ListReading& reading, std::string_view name);
// Why they were left out, alone: "longer than 13 characters", or with counts
// when there is more than one reason ("2 longer than 13 characters, 1 with a
// character the drill cannot show").
std::string left_out_reasons(const ListReading& reading);

}  // namespace orthix
