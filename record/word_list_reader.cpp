// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading a word file line by line (see word_list_reader.h).
#include "record/word_list_reader.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

#include "console/cp437_table.h"
#include "console/shown_text.h"
#include "console/text_units.h"
#include "console/unicode_rules.h"
#include "console/utf8.h"

namespace orthix {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view kTwoBlanks = "has two blanks in a row";
constexpr std::string_view kWithoutRules = ", which the drill can read only with the utf8proc library installed";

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

// A character as a message names it: "U+00A0 NO-BREAK SPACE", or its code
// point alone where the names cannot be had or it has none.
std::string code_point_named(char32_t c, const UnicodeSource& unicode) {
  std::array<char, 16> hex{};
  std::snprintf(hex.data(), hex.size(), "U+%04X", static_cast<unsigned>(c));
  std::string named = hex.data();
  if (const CharacterNames* names = unicode.names()) {
    if (std::string name = names->name(c); !name.empty()) named += " " + name;
  }
  return named;
}

// Whether a character shows nothing of its own: a control character, a
// format character, a space other than the blank.
bool is_invisible(char32_t c, const UnicodeSource& unicode) {
  if (c < 0x20 || (c >= 0x7F && c <= 0xA0)) return true;
  if (c < 0x80) return false;
  const UnicodeRules* rules = unicode.rules();
  return rules != nullptr && (rules->kind(c) == CharacterKind::control || rules->pasted_kind(c) == PastedKind::blank ||
                              rules->pasted_kind(c) == PastedKind::invisible);
}

// The refusal of one character of an entry: one the user cannot see named
// ("\"ice cream\" holds U+00A0 NO-BREAK SPACE"), any other shown, with its
// name beyond ASCII, and `why` after it.
std::string refused_character(std::string_view shown_entry, char32_t c, std::string_view character,
                              std::string_view why, const UnicodeSource& unicode) {
  if (is_invisible(c, unicode)) {
    std::string named = code_point_named(c, unicode);
    if (named.find(' ') == std::string::npos) named += ", a control character";
    return std::string(shown_entry) + " holds " + named;
  }
  std::string refusal = std::string(shown_entry) + " contains " + quoted(character);
  if (c >= 0x80) refusal += " (" + code_point_named(c, unicode) + ")";
  return refusal + std::string(why);
}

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
  if (!code) return kWithoutRules;
  if (!is_accented_letter(*code)) return kNotALetter;
  text += static_cast<char>(*code);
  return std::nullopt;
}

// A comma or a double quote cannot be typed as one answer: the line entry
// ends its item at a comma and takes a double quote as the start of one.
std::optional<EntryRefusal> untypeable_punctuation(std::string_view entry, const std::string& shown) {
  if (entry.find(',') != std::string_view::npos)
    return EntryRefusal{EntryFault::character, shown + " contains a comma"};
  if (entry.find('"') != std::string_view::npos)
    return EntryRefusal{EntryFault::character, shown + " contains a double quote"};
  return std::nullopt;
}

// What is wrong with an entry of code-page-437 characters, if anything; its
// code-page-437 text goes to `text`.
std::optional<EntryRefusal> convert_entry(std::string_view entry, const UnicodeSource& unicode, std::string& text) {
  const std::string shown = quoted(entry);
  if (auto refusal = untypeable_punctuation(entry, shown)) return refusal;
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
    // The blanks' refusal names no character; the others say which it is.
    if (wrong->starts_with(","))
      return EntryRefusal{EntryFault::character, refused_character(shown, s.character, character, *wrong, unicode)};
    return EntryRefusal{*wrong == kTwoBlanks ? EntryFault::blanks : EntryFault::character,
                        shown + " " + std::string(*wrong)};
  }
  if (text.size() > kLongestEntry) return EntryRefusal{EntryFault::too_long, shown + " is longer than 13 characters"};
  // Apostrophes and hyphens alone are no word to spell.
  if (text.find_first_not_of("'- ") == std::string::npos)
    return EntryRefusal{EntryFault::no_letter, shown + " has no letter"};
  return std::nullopt;
}

// Whether the code page alone reads the entry: every character is one of
// its own (or the entry is not UTF-8, which its rules refuse).
bool within_code_page(std::string_view entry) {
  while (!entry.empty()) {
    const Utf8Sequence s = decode_utf8(entry);
    if (s.status != Utf8Sequence::Status::complete) return true;
    if (s.character >= 0x80 && !cp437_exact_code(s.character)) return false;
    entry.remove_prefix(s.length);
  }
  return true;
}

// The code points of a character as the learner sees it.
std::vector<char32_t> code_points(std::string_view character) {
  std::vector<char32_t> points;
  while (!character.empty()) {
    const Utf8Sequence s = decode_utf8(character);
    if (s.status != Utf8Sequence::Status::complete) break;
    points.push_back(s.character);
    character.remove_prefix(s.length);
  }
  return points;
}

// The refusal of a character the drill cannot show at all, named alone; or
// nothing for a letter, a mark or anything else the entry's own rules name.
std::optional<std::string> cannot_show(char32_t c, CharacterKind kind) {
  const std::string named = quoted(encode_utf8(c));
  switch (kind) {
    case CharacterKind::control:
      return named + " is a control character, which the drill cannot show";
    case CharacterKind::right_to_left:
      return named + " is written right to left, which the drill cannot show";
    case CharacterKind::emoji:
      return named + " is an emoji, which the drill cannot show";
    case CharacterKind::wide:
      return named + " is a wide character, which the drill cannot show";
    case CharacterKind::joining:
      return named + " belongs to a script whose letters join or combine, which the drill cannot show";
    case CharacterKind::mark:
    case CharacterKind::letter:
    case CharacterKind::other:
      break;
  }
  return std::nullopt;
}

// What a character's code points cannot be, if anything: one the drill
// cannot show, a mark without a letter (at the start of an entry, or after a
// blank, an apostrophe or a hyphen), or anything but marks after the first.
std::optional<std::string> misplaced_part(std::string_view shown_entry, const std::vector<char32_t>& points,
                                          const std::function<CharacterKind(char32_t)>& kind_of,
                                          const UnicodeSource& unicode) {
  for (const char32_t c : points) {
    if (kind_of(c) == CharacterKind::control) return refused_character(shown_entry, c, encode_utf8(c), "", unicode);
    if (auto refusal = cannot_show(c, kind_of(c))) return refusal;
  }
  const bool letter_first = kind_of(points.front()) == CharacterKind::letter;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CharacterKind kind = kind_of(points[i]);
    if (kind == CharacterKind::mark && (i == 0 || !letter_first)) {
      return quoted("\u25CC" + encode_utf8(points[i])) +
             " is a combining mark without a letter, which the drill cannot show";
    }
    if (i > 0 && kind != CharacterKind::mark) {
      return std::string(shown_entry) + " contains " + quoted(encode_utf8(points[i])) +
             ", which is not a letter, apostrophe, hyphen or blank";
    }
  }
  return std::nullopt;
}

// One character of the code page's own, by its rules; among other alphabets'
// letters its Greek ones are letters too.
std::optional<EntryRefusal> convert_code_page_character(std::string_view shown_entry, std::string_view character,
                                                        char32_t c, bool letter, const UnicodeSource& unicode,
                                                        std::string& text) {
  if (letter && c >= 0x80) {
    text += static_cast<char>(*cp437_exact_code(c));
    return std::nullopt;
  }
  const std::optional<std::string_view> wrong = convert_character(c, text);
  if (!wrong) return std::nullopt;
  if (wrong->starts_with(","))
    return EntryRefusal{EntryFault::character, refused_character(shown_entry, c, character, *wrong, unicode)};
  return EntryRefusal{*wrong == kTwoBlanks ? EntryFault::blanks : EntryFault::character,
                      std::string(shown_entry) + " " + std::string(*wrong)};
}

// What is wrong with one character as the learner sees it, of an entry that
// holds characters beyond the code page, if anything; its code-page-437 byte,
// or for a letter beyond the code page with its marks its character of the
// run, goes to `text`.
std::optional<EntryRefusal> convert_seen_character(std::string_view shown_entry, std::string_view character,
                                                   const UnicodeRules& rules, const UnicodeSource& unicode,
                                                   std::string& text) {
  const std::vector<char32_t> points = code_points(character);
  if (points.empty()) return EntryRefusal{EntryFault::character, std::string(shown_entry) + " is not UTF-8 text"};
  const auto kind_of = [&rules](char32_t c) {
    if (c >= 0x80) return rules.kind(c);
    return is_ascii_letter(c) ? CharacterKind::letter : CharacterKind::other;
  };
  if (auto problem = misplaced_part(shown_entry, points, kind_of, unicode))
    return EntryRefusal{EntryFault::character, std::move(*problem)};
  const bool letter = kind_of(points.front()) == CharacterKind::letter;
  if (points.size() == 1 && (points.front() < 0x80 || cp437_exact_code(points.front())))
    return convert_code_page_character(shown_entry, character, points.front(), letter, unicode, text);
  if (letter) {
    const TextUnit unit = beyond_unit(character);
    if (unit == 0)
      return EntryRefusal{EntryFault::character, std::string(shown_entry) + " contains " + quoted(character) +
                                                     ", one letter too many of other alphabets for one run"};
    text += units_text(std::u16string(1, static_cast<char16_t>(unit)));
    return std::nullopt;
  }
  return EntryRefusal{EntryFault::character,
                      refused_character(shown_entry, points.front(), character,
                                        ", which is not a letter, apostrophe, hyphen or blank", unicode)};
}

// What is wrong with an entry that holds characters beyond the code page, if
// anything: composed first, so a letter typed with separate marks is the
// letter; then each character as the learner sees it, and their number. Its
// text goes to `text`: the code page's codes, and each letter beyond it as
// one character of the run (text_units.h).
std::optional<EntryRefusal> convert_beyond_code_page(std::string_view entry, const UnicodeRules& rules,
                                                     const UnicodeSource& unicode, std::string& text) {
  const std::string shown = quoted(entry);
  if (auto refusal = untypeable_punctuation(entry, shown)) return refusal;
  text.clear();
  const std::vector<std::string> characters = rules.characters(rules.composed(entry));
  for (const std::string& character : characters)
    if (auto problem = convert_seen_character(shown, character, rules, unicode, text)) return problem;
  if (characters.size() > kLongestEntry)
    return EntryRefusal{EntryFault::too_long, shown + " is longer than 13 characters"};
  if (text.find_first_not_of("'- ") == std::string::npos)
    return EntryRefusal{EntryFault::no_letter, shown + " has no letter"};
  return std::nullopt;
}

// The entry by the rules that read it: the code page's own, or, for one
// beyond it, the Unicode rules (when they can be had; without them it is
// refused as the code page's rules refuse it).
std::optional<EntryRefusal> read_entry(std::string_view entry, const UnicodeSource& unicode, std::string& text) {
  if (!within_code_page(entry)) {
    if (const UnicodeRules* rules = unicode.rules()) return convert_beyond_code_page(entry, *rules, unicode, text);
  }
  return convert_entry(entry, unicode, text);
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

// Every bad line of a file, the first 20 told and the rest counted.
class ProblemList {
 public:
  void add(std::size_t line, std::string message) {
    if (told_ == kMostProblemsTold) {
      ++untold_;
    } else if (told_++ == 0) {
      first_ = WordListProblem{line, std::move(message)};
    } else {
      first_.further.push_back({line, std::move(message)});
    }
  }
  // All of them as the file's refusal; nothing when there were none.
  std::optional<WordListProblem> problem() {
    if (told_ == 0) return std::nullopt;
    first_.untold = untold_;
    return std::move(first_);
  }

 private:
  WordListProblem first_;
  std::size_t told_ = 0;
  std::size_t untold_ = 0;
};

// Where a line's entries are read: its number, the rules, the problems so far.
struct Place {
  std::size_t line;
  const UnicodeSource& unicode;
  ProblemList& problems;
};

// The entries of one line added to the words, each with the line's
// sentence, or the line's first problem to the list (a problem a line);
// false when the words are full.
bool read_pieces(const std::vector<std::string>& pieces, std::string_view sentence, const Place& place,
                 std::vector<std::string>& words, std::vector<std::string>* sentences) {
  for (const std::string& piece : pieces) {
    std::string text;
    if (auto problem = read_entry(piece, place.unicode, text)) {
      place.problems.add(place.line, std::move(problem->message));
      return true;
    }
    if (words.size() == kMostEntries) return false;
    words.push_back(std::move(text));
    if (sentences != nullptr) sentences->emplace_back(sentence);
  }
  return true;
}

}  // namespace

std::variant<std::vector<std::string>, WordListProblem> read_word_list(
    std::string_view bytes, const UnicodeSource& unicode, std::vector<std::string>* sentences, MendingCounts* mended) {
  if (bytes.size() > kLargestWordFile) return WordListProblem{0, "larger than 1 MiB"};
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());

  std::vector<std::string> words;
  if (sentences != nullptr) sentences->clear();
  ProblemList problems;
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
    const MendedText pieces = mend_pasted(entry, unicode);
    if (mended != nullptr) count_mending(pieces, *mended);
    if (auto problem = check_sentence(sentence, entry)) {
      problems.add(line_number, std::move(*problem));
      continue;
    }
    if (!read_pieces(pieces.entries, sentence, Place{line_number, unicode, problems}, words, sentences))
      return WordListProblem{line_number, "more than 10000 entries"};
  }
  if (auto problem = problems.problem()) return std::move(*problem);
  if (words.empty()) return WordListProblem{0, "no words in the list"};
  return words;
}

std::variant<std::string, EntryRefusal> read_word_list_entry(std::string_view entry, const UnicodeSource& unicode) {
  std::string text;
  if (auto problem = read_entry(entry, unicode, text)) return std::move(*problem);
  return text;
}

}  // namespace orthix
