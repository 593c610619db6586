// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading a word file line by line (see word_list_reader.h).
#include "record/word_list_reader.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "console/cp437_table.h"
#include "console/shown_text.h"
#include "console/utf8.h"

namespace orthix {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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
    if (!text.empty() && text.back() == ' ') return "has two blanks in a row";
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
std::optional<std::string> convert_entry(std::string_view entry, std::string& text) {
  const std::string shown = quoted(entry);
  if (entry.find(',') != std::string_view::npos) return shown + " contains a comma";
  if (entry.find('"') != std::string_view::npos) return shown + " contains a double quote";
  text.clear();
  std::size_t i = 0;
  while (i < entry.size()) {
    const Utf8Sequence s = decode_utf8(entry.substr(i));
    if (s.status != Utf8Sequence::Status::complete) return shown + " is not UTF-8 text";
    const std::string_view character = entry.substr(i, s.length);
    i += s.length;
    const std::optional<std::string_view> wrong = convert_character(s.character, text);
    if (!wrong) continue;
    std::string refusal = shown;
    // The blanks' refusal names no character; the others say which it is.
    if (wrong->starts_with(",")) refusal.append(" contains ").append(quoted(character));
    else refusal.append(" ");
    return refusal.append(*wrong);
  }
  if (text.size() > kLongestEntry) return shown + " is longer than 13 characters";
  // Apostrophes and hyphens alone are no word to spell.
  if (text.find_first_not_of("'- ") == std::string::npos) return shown + " has no letter";
  return std::nullopt;
}

// What is wrong with the sentence after a word, if anything.
std::optional<std::string> check_sentence(std::string_view sentence, std::string_view entry) {
  const std::string of = "the sentence of " + quoted(entry);
  std::size_t i = 0;
  std::size_t characters = 0;
  while (i < sentence.size()) {
    const Utf8Sequence s = decode_utf8(sentence.substr(i));
    if (s.status != Utf8Sequence::Status::complete) return of + " is not UTF-8 text";
    const char32_t c = s.character;
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
      return of + " contains " + quoted(sentence.substr(i, s.length)) + ", a control character";
    }
    i += s.length;
    ++characters;
  }
  if (characters > kLongestSentence) return of + " is longer than 200 characters";
  return std::nullopt;
}

std::string_view without_blanks_around(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// The line cut at its first tab: the entry, and the sentence after it with
// the blanks around it dropped ("" when there is none).
std::pair<std::string_view, std::string_view> split_sentence(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return {line, {}};
  std::string_view entry = line.substr(0, tab);
  std::string_view sentence = line.substr(tab + 1);
  while (!entry.empty() && is_blank(entry.back())) entry.remove_suffix(1);
  while (!sentence.empty() && is_blank(sentence.front())) sentence.remove_prefix(1);
  return {entry, sentence};
}

}  // namespace

std::variant<std::vector<std::string>, WordListProblem> read_word_list(std::string_view bytes,
                                                                       std::vector<std::string>* sentences) {
  if (bytes.size() > kLargestWordFile) return WordListProblem{0, "larger than 1 MiB"};
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());

  std::vector<std::string> words;
  if (sentences != nullptr) sentences->clear();
  std::size_t line_number = 0;
  while (!bytes.empty()) {
    ++line_number;
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);

    line = without_blanks_around(line);
    if (line.empty() || line.front() == '#') continue;

    const auto [entry, sentence] = split_sentence(line);
    std::string text;
    if (auto problem = convert_entry(entry, text)) return WordListProblem{line_number, std::move(*problem)};
    if (auto problem = check_sentence(sentence, entry)) return WordListProblem{line_number, std::move(*problem)};
    if (words.size() == kMostEntries) return WordListProblem{line_number, "more than 10000 entries"};
    words.push_back(std::move(text));
    if (sentences != nullptr) sentences->emplace_back(sentence);
  }
  if (words.empty()) return WordListProblem{0, "no words in the list"};
  return words;
}

}  // namespace orthix
