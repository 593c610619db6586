// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading a list file's words (see list_reading.h).
#include "app/list_reading.h"

#include <numeric>
#include <utility>

#include "console/shown_text.h"

namespace orthix {
namespace {

// Turns the bytes of a list file into words ready for the drill, and words the summary of what was
// left out. The first visible character decides the way: a '<' sends the bytes to the XML reader
// passed in, anything else to the plain word list reader. Entries from XML are then mended and
// judged one by one, and an unusable one is counted under its reason without refusing the file. A
// problem reported by either reader refuses the whole list.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Why entries were left out, as the summary says it: alone, and after a count.
constexpr std::array<std::string_view, 4> kFaultPhrases = {
    "longer than 13 characters",
    "with a character the drill cannot show",
    "with two blanks in a row",
    "with no letter",
};

// Each entry ends up either in `words` or in one `left_out` count, so the two together make
// `entries`.
ListReading judged(ListEntries read, const UnicodeSource& unicode) {
  ListReading reading;
  reading.title = std::move(read.title);
  reading.language = std::move(read.language);
  reading.entries = read.entries.size();
  reading.inactive = read.inactive;
  for (ListEntry& entry : read.entries) {
    // One entry is one word: its commas are not cut.
    const MendedText mended = mend_pasted(entry.text, unicode, false);
    // Counted before the entry is judged, so mending also counts for entries that are then left
    // out.
    count_mending(mended, reading.mended);
    // Nothing remained after mending, so there is no text to judge; it goes under the no-letter
    // reason.
    if (mended.entries.empty()) {
      ++reading.left_out.at(static_cast<std::size_t>(EntryFault::no_letter));
      continue;
    }
    auto text = read_word_list_entry(mended.entries.front(), unicode);
    if (const auto* refusal = std::get_if<EntryRefusal>(&text)) {
      ++reading.left_out.at(static_cast<std::size_t>(refusal->fault));
      continue;
    }
    reading.words.push_back(std::move(std::get<std::string>(text)));
    // Added only along with a word, so that a sentence and its word keep the same index.
    reading.sentences.push_back(std::move(entry.sentence));
  }
  return reading;
}

}  // namespace

// The start value 0UL sets the type of the sum; a plain 0 would add up in int.
std::size_t ListReading::left_out_count() const { return std::accumulate(left_out.begin(), left_out.end(), 0UL); }

// Empty or all-blank bytes are not XML and go to the plain reader.
bool is_xml_list(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const std::size_t first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && bytes[first] == '<';
}

std::variant<ListReading, WordListProblem> read_list(std::string_view bytes, const UnicodeSource& unicode,
                                                     const XmlListReader& read_xml,
                                                     const std::optional<std::string>& language) {
  if (is_xml_list(bytes)) {
    auto read = read_xml(bytes, language);
    if (auto* problem = std::get_if<WordListProblem>(&read)) return std::move(*problem);
    return judged(std::move(std::get<ListEntries>(read)), unicode);
  }
  ListReading reading;
  // The sentences and the mending counts are filled in through the pointers; only the words come
  // back in the result.
  auto read = read_word_list(bytes, unicode, &reading.sentences, &reading.mended);
  if (auto* problem = std::get_if<WordListProblem>(&read)) return std::move(*problem);
  reading.words = std::move(std::get<std::vector<std::string>>(read));
  reading.entries = reading.words.size();
  // A plain list is not searched by language: the code asked for is just recorded, or blank when
  // none was given.
  reading.language = language.value_or("");
  return reading;
}

std::string left_out_reasons(const ListReading& reading) {
  std::string why;
  std::size_t kinds = 0;
  // The number of different reasons is needed before the first is written, since it decides
  // whether counts are shown.
  for (const std::size_t count : reading.left_out) kinds += count > 0 ? 1 : 0;
  for (std::size_t fault = 0; fault < kFaultPhrases.size(); ++fault) {
    const std::size_t count = reading.left_out.at(fault);
    if (count == 0) continue;
    if (!why.empty()) why += ", ";
    // A single reason goes without its count, which left_out_line has already given: "(with no
    // letter)". Two reasons give "2 longer than 13 characters, 1 with no letter".
    if (kinds > 1) why += std::to_string(count) + " ";
    why += kFaultPhrases.at(fault);
  }
  return why;
}

std::string left_out_line(const ListReading& reading, std::string_view name) {
  const std::size_t n = reading.left_out_count();
  // An empty line tells the caller that there is nothing to report.
  if (n == 0) return "";
  return std::to_string(n) + " of " + std::to_string(reading.entries) + " entries of " + shown_text(name) +
         (n == 1 ? " was" : " were") + " left out (" + left_out_reasons(reading) + ")";
}

}  // namespace orthix
