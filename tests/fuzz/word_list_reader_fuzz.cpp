// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The word file reader on any bytes, with any file name: it never crashes,
// what it accepts keeps its promises (1 to 13 characters of the allowed
// kinds: code-page-437 codes, or letters beyond the code page held for the
// run, each a composed letter of an alphabet with its marks, its folding
// folded again the same; no blank at either end, never two in a row, at most
// 10,000 entries; a sentence for each, UTF-8 of at most 200 characters without
// a control character or a blank at either end), and a refusal, the file's
// name in it, is lines that no terminal acts on: one, or one for the count,
// one for each problem told (at most 20) and one for the rest. The bytes
// before the first NUL are the file's name (a name holds no NUL); without one
// the name is "words.txt".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/word_file.h"
#include "console/cp437_table.h"
#include "console/cp437_text.h"
#include "console/shown_text.h"
#include "console/text_units.h"
#include "console/utf8.h"
#include "platform/unicode/utf8proc_unicode.h"
#include "record/word_list_reader.h"

namespace {

bool allowed(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '-' || c == ' ' ||
         (c >= 128 && c <= 154) || (c >= 160 && c <= 165) || c == 225;
}

bool is_letter(unsigned char c) { return allowed(c) && c != '\'' && c != '-' && c != ' '; }

// A character of an accepted entry: the code page's allowed kinds (its
// Greek letters too, beside other alphabets' letters), or beyond it a
// composed letter with its marks that folds to itself when folded again.
bool good_unit(const orthix::UnicodeRules& rules, char16_t unit, bool& letter) {
  if (!orthix::is_beyond(unit)) {
    const auto c = static_cast<unsigned char>(unit);
    const bool greek = c >= 224 && rules.kind(orthix::cp437_glyph(c)) == orthix::CharacterKind::letter;
    letter = letter || is_letter(c) || greek;
    return allowed(c) || greek;
  }
  const std::string text = orthix::beyond_text(unit);
  if (text.empty() || rules.composed(text) != text || rules.characters(text).size() != 1) return false;
  if (rules.folded(rules.folded(text)) != rules.folded(text)) return false;
  std::string_view rest = text;
  for (bool first = true; !rest.empty(); first = false) {
    const orthix::Utf8Sequence s = orthix::decode_utf8(rest);
    if (s.status != orthix::Utf8Sequence::Status::complete) return false;
    const orthix::CharacterKind kind = s.character < 0x80 ? orthix::CharacterKind::letter : rules.kind(s.character);
    if (kind != (first ? orthix::CharacterKind::letter : orthix::CharacterKind::mark)) return false;
    rest.remove_prefix(s.length);
  }
  letter = true;
  return true;
}

// UTF-8 throughout, without a character a terminal acts on; its length in
// characters.
std::size_t check_printable(std::string_view line) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < line.size(); ++characters) {
    const orthix::Utf8Sequence s = orthix::decode_utf8(line.substr(i));
    if (s.status != orthix::Utf8Sequence::Status::complete) std::abort();
    const char32_t c = s.character;
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029 ||
        (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
      std::abort();
    i += s.length;
  }
  return characters;
}

// A word's sentence: "" or UTF-8 without a control character or blanks
// around it, at most 200 characters.
void check_sentence(std::string_view sentence) {
  if (sentence.empty()) return;
  if (sentence.front() == ' ' || sentence.back() == ' ') std::abort();
  std::size_t characters = 0;
  for (std::size_t i = 0; i < sentence.size(); ++characters) {
    const orthix::Utf8Sequence s = orthix::decode_utf8(sentence.substr(i));
    if (s.status != orthix::Utf8Sequence::Status::complete) std::abort();
    if (s.character < 0x20 || (s.character >= 0x7F && s.character < 0xA0)) std::abort();
    i += s.length;
  }
  if (characters > orthix::kLongestSentence) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string_view name = "words.txt";
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
    name = bytes.substr(0, nul);
    bytes.remove_prefix(nul + 1);
  }
  std::vector<std::string> sentences;
  const auto read = orthix::read_word_list(bytes, orthix::utf8proc_unicode(), &sentences);
  if (const auto* words = std::get_if<std::vector<std::string>>(&read)) {
    if (words->empty() || words->size() > orthix::kMostEntries) std::abort();
    if (sentences.size() != words->size()) std::abort();
    for (const std::string& sentence : sentences) check_sentence(sentence);
    const orthix::UnicodeRules* rules = orthix::utf8proc_unicode().rules();
    if (rules == nullptr) std::abort();
    for (const std::string& w : *words) {
      const std::u16string units = orthix::text_units(w);
      if (units.empty() || units.size() > orthix::kLongestEntry || units.front() == u' ' || units.back() == u' ')
        std::abort();
      if (units.find(u"  ") != std::u16string::npos) std::abort();
      bool letter = false;
      for (const char16_t unit : units)
        if (!good_unit(*rules, unit, letter)) std::abort();
      if (!letter) std::abort();
      // The kept text is the composed UTF-8 of what was read.
      const std::string written = orthix::cp437_to_utf8(w);
      if (rules->composed(written) != written) std::abort();
    }
    return 0;
  }
  const auto& problem = std::get<orthix::WordListProblem>(read);
  if (problem.message.empty()) std::abort();
  if (problem.further.size() >= orthix::kMostProblemsTold) std::abort();
  // One problem a line, the lines in order.
  std::size_t before = problem.line;
  for (const orthix::LineProblem& further : problem.further) {
    if (further.message.empty() || further.line <= before) std::abort();
    before = further.line;
  }
  // The name and the entry each shortened to a line's share, the rest the
  // program's own words; a line for each problem told and one for the rest.
  const std::string refusal = orthix::word_file_refusal(name, problem);
  std::string_view lines = refusal;
  std::size_t count = 0;
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    if (check_printable(lines.substr(0, end)) > 2 * orthix::kLongestShownText + 120) std::abort();
    ++count;
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
  }
  const bool several = !problem.further.empty() || problem.untold > 0;
  if (count != (several ? 2 + problem.further.size() + (problem.untold > 0 ? 1 : 0) : 1)) std::abort();
  return 0;
}
