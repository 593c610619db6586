// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading a word file line by line (see word_list_reader.h).
#include "record/word_list_reader.h"

#include <cstdint>
#include <optional>

#include "console/cp437_table.h"
#include "console/shown_text.h"
#include "console/utf8.h"

namespace orthix {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view kTwoBlanks = "has two blanks in a row";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Letters beyond ASCII that code page 437 has: Ç ü é â ä à å ç ê ë è ï î ì
// Ä Å É æ Æ ô ö ò û ù ÿ Ö Ü (128-154), á í ó ú ñ Ñ (160-165) and ß (225).
bool is_accented_letter(std::uint8_t code) {
  return (code >= 128 && code <= 154) || (code >= 160 && code <= 165) || code == 225;
}

bool is_ascii_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// The entry as the user wrote it, quoted for a message by the one rule for
// outside text: never sent to the terminal raw, never longer than a line.
std::string quoted(std::string_view text) { return "\"" + shown_text(text) + "\""; }

// What one character of an entry cannot be, if anything: the text of a
// refusal after the entry and the character, quoted. Its code-page-437 byte
// goes to `text`.
std::optional<std::string_view> convert_character(char32_t c, std::string& text) {
  if (is_ascii_letter(c) || c == U'\'' || c == U'-') {
    text += static_cast<char>(c);
    return std::nullopt;
  }
  if (c == U' ') {
    if (!text.empty() && text.back() == ' ') return kTwoBlanks;
    text += ' ';
    return std::nullopt;
  }
  constexpr std::string_view kNotALetter = ", which is not a letter, apostrophe, hyphen or blank";
  if (c < 0x80) return kNotALetter;
  const std::optional<std::uint8_t> code = cp437_code_for(c);
  if (!code) return ", which code page 437 lacks";
  if (!is_accented_letter(*code)) return kNotALetter;
  text += static_cast<char>(*code);
  return std::nullopt;
}

// What is wrong with an entry, if anything; its code-page-437 text goes to
// `text`.
std::optional<EntryRefusal> convert_entry(std::string_view entry, std::string& text) {
  const std::string shown = quoted(entry);
  if (entry.find(',') != std::string_view::npos)
    return EntryRefusal{EntryFault::character, shown + " contains a comma"};
  if (entry.find('"') != std::string_view::npos)
    return EntryRefusal{EntryFault::character, shown + " contains a double quote"};
  text.clear();
  std::size_t i = 0;
  while (i < entry.size()) {
    const Utf8Sequence s = decode_utf8(entry.substr(i));
    if (s.status != Utf8Sequence::Status::complete)
      return EntryRefusal{EntryFault::character, shown + " is not UTF-8 text"};
    const std::string_view character = entry.substr(i, s.length);
    i += s.length;
    const std::optional<std::string_view> wrong = convert_character(s.character, text);
    if (!wrong) continue;
    std::string refusal = shown;
    // The blanks' refusal names no character; the others say which it is.
    if (wrong->starts_with(",")) refusal.append(" contains ").append(quoted(character));
    else refusal.append(" ");
    return EntryRefusal{*wrong == kTwoBlanks ? EntryFault::blanks : EntryFault::character, refusal.append(*wrong)};
  }
  if (text.size() > kLongestEntry) return EntryRefusal{EntryFault::too_long, shown + " is longer than 13 characters"};
  // Apostrophes and hyphens alone are no word to spell.
  if (text.find_first_not_of("'- ") == std::string::npos)
    return EntryRefusal{EntryFault::no_letter, shown + " has no letter"};
  return std::nullopt;
}

}  // namespace

std::variant<std::vector<std::string>, WordListProblem> read_word_list(std::string_view bytes) {
  if (bytes.size() > kLargestWordFile) return WordListProblem{0, "larger than 1 MiB"};
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());

  std::vector<std::string> words;
  std::size_t line_number = 0;
  while (!bytes.empty()) {
    ++line_number;
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);

    while (!line.empty() && is_blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && is_blank(line.back())) line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    std::string text;
    if (auto problem = convert_entry(line, text)) return WordListProblem{line_number, std::move(problem->message)};
    if (words.size() == kMostEntries) return WordListProblem{line_number, "more than 10000 entries"};
    words.push_back(std::move(text));
  }
  if (words.empty()) return WordListProblem{0, "no words in the list"};
  return words;
}

std::variant<std::string, EntryRefusal> read_word_list_entry(std::string_view entry) {
  std::string text;
  if (auto problem = convert_entry(entry, text)) return std::move(*problem);
  return text;
}

}  // namespace orthix
