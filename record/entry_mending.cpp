// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Mending pasted text (see entry_mending.h).
#include "record/entry_mending.h"

#include <cstdint>
#include <optional>

#include "console/cp437_table.h"
#include "console/utf8.h"

namespace orthix {
namespace {

// The curly apostrophes and quotes word processors type for straight ones.
constexpr char32_t kLeftSingleQuote = 0x2018;
constexpr char32_t kRightSingleQuote = 0x2019;
constexpr char32_t kLeftDoubleQuote = 0x201C;
constexpr char32_t kRightDoubleQuote = 0x201D;
constexpr char32_t kEnDash = 0x2013;
// Caps the digits taken as a list number: "1234. cat" loses its number, "12345. cat" keeps it.
constexpr std::size_t kLongestNumbering = 4;

bool is_ascii_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// A letter code page 437 has beyond ASCII (the entry rules' own set).
bool is_code_page_letter(char32_t c) {
  const std::optional<std::uint8_t> code = cp437_exact_code(c);
  // The gaps matter: codes 155-159 hold currency signs and the like, while 225, the sharp s,
  // stands apart among Greek letters and mathematical signs.
  return code && ((*code >= 128 && *code <= 154) || (*code >= 160 && *code <= 165) || *code == 225);
}

// What a character is to the mending; the rules are asked only beyond ASCII
// and the code page's letters.
PastedKind kind_of(char32_t c, const UnicodeRules* rules) {
  if (c < 0x80 || is_code_page_letter(c)) return PastedKind::other;
  // Decided before the rules are consulted, so an en dash can be mended even when they are null.
  if (c == kEnDash) return PastedKind::dash;
  return rules != nullptr ? rules->pasted_kind(c) : PastedKind::other;
}

bool is_letter(char32_t c, const UnicodeRules* rules) {
  // Past this test a character from 0x80 up must be a code page letter, so the second half is true
  // for it.
  if (c < 0x80 || is_code_page_letter(c)) return is_ascii_letter(c) || c >= 0x80;
  if (rules == nullptr) return false;
  const CharacterKind kind = rules->kind(c);
  // A mark counts too: a letter typed as base plus combining accent ends in one, and a dash may
  // follow it.
  return kind == CharacterKind::letter || kind == CharacterKind::mark;
}

// The code points of valid UTF-8, or none at all.
std::optional<std::vector<char32_t>> code_points(std::string_view text) {
  std::vector<char32_t> points;
  while (!text.empty()) {
    const Utf8Sequence s = decode_utf8(text);
    // One broken or cut-off sequence discards the whole result, so no text is ever half mended.
    if (s.status != Utf8Sequence::Status::complete) return std::nullopt;
    points.push_back(s.character);
    text.remove_prefix(s.length);
  }
  return points;
}

// Sets a flag, not a tally: three curly quotes in one text still count as one mended line.
void mark(MendedText& text, Mending kind) { text.mended.at(static_cast<std::size_t>(kind)) = true; }

// The characters mended one by one.
std::string mend_characters(std::string_view text, const UnicodeSource& unicode, MendedText& mended) {
  const std::optional<std::vector<char32_t>> points = code_points(text);
  // Invalid text passes on byte for byte; the trimming, numbering and cutting in mend_pasted still
  // run on it.
  if (!points) return std::string(text);
  const UnicodeRules* rules = nullptr;
  bool asked = false;
  // Fetches the rules at most once per text. The separate flag is needed because null is a
  // possible answer and would otherwise be asked for again at each character.
  const auto rules_for = [&](char32_t c) {
    if (!asked && c >= 0x80 && !is_code_page_letter(c)) {
      rules = unicode.rules();
      asked = true;
    }
    return rules;
  };
  std::string out;
  for (std::size_t i = 0; i < points->size(); ++i) {
    const char32_t c = (*points)[i];
    if (c == kLeftSingleQuote || c == kRightSingleQuote || c == kLeftDoubleQuote || c == kRightDoubleQuote) {
      out += c == kLeftSingleQuote || c == kRightSingleQuote ? '\'' : '"';
      mark(mended, Mending::quotes);
      continue;
    }
    const PastedKind kind = kind_of(c, rules_for(c));
    if (kind == PastedKind::blank && c != U' ') {
      out += ' ';
      mark(mended, Mending::blanks);
    } else if (kind == PastedKind::invisible) {
      mark(mended, Mending::invisible);
    } else if (kind == PastedKind::dash && c != U'-' && i > 0 && i + 1 < points->size() &&
               is_letter((*points)[i - 1], rules_for((*points)[i - 1])) &&
               is_letter((*points)[i + 1], rules_for((*points)[i + 1]))) {
      // Neighbours are read from the original points, not from the output. An en dash between two
      // letters becomes a hyphen, while one in "1914–18" or with blanks around it stays.
      out += '-';
      mark(mended, Mending::dashes);
    } else {
      out += encode_utf8(c);
    }
  }
  return out;
}

// Returns a view into the caller's buffer, which must outlive it.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Without a leading "1." or "12)" and what follows it, when an entry follows.
std::string_view without_numbering(std::string_view text, MendedText& mended) {
  std::size_t digits = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
  // The last test also keeps text[digits] below in range: "12" alone is all digits and stays an
  // entry.
  if (digits == 0 || digits > kLongestNumbering || digits == text.size()) return text;
  if (text[digits] != '.' && text[digits] != ')') return text;
  // No blank is required after the mark, so "1.cat" gives "cat" just as "1. cat" does.
  const std::string_view rest = trimmed(text.substr(digits + 1));
  if (rest.empty()) return text;
  mark(mended, Mending::numbering);
  return rest;
}

std::string_view without_trailing_separators(std::string_view text, MendedText& mended) {
  while (!text.empty() && (text.back() == ',' || text.back() == ';')) {
    // Trimming again after each cut exposes the next separator: "cat, ;" becomes "cat," and then
    // "cat".
    text = trimmed(text.substr(0, text.size() - 1));
    mark(mended, Mending::trailing_comma);
  }
  return text;
}

}  // namespace

MendedText mend_pasted(std::string_view text, const UnicodeSource& unicode, bool several) {
  MendedText mended;
  // Characters go first, because the later steps know just ASCII blanks and tabs. This string owns
  // the bytes that the views below point into; the entries are copies.
  const std::string characters = mend_characters(text, unicode, mended);
  std::string_view rest = without_numbering(trimmed(characters), mended);
  rest = without_trailing_separators(rest, mended);
  if (!several) {
    if (!rest.empty()) mended.entries.emplace_back(rest);
    return mended;
  }
  while (!rest.empty()) {
    // Cutting at bytes is sound in UTF-8, where a comma or semicolon byte never occurs inside a
    // longer sequence. "cat,,dog; owl" yields three entries, the empty piece being skipped.
    const std::size_t cut = rest.find_first_of(",;");
    const std::string_view piece = trimmed(rest.substr(0, cut));
    if (!piece.empty()) mended.entries.emplace_back(piece);
    rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
  }
  // Judged by the entries kept, not by the separators met: ",cat" gives one entry and leaves the
  // flag unset.
  if (mended.entries.size() > 1) mark(mended, Mending::several_entries);
  return mended;
}

void count_mending(const MendedText& text, MendingCounts& counts) {
  for (std::size_t kind = 0; kind < kMendingKinds; ++kind) counts.at(kind) += text.mended.at(kind) ? 1U : 0U;
}

std::string mending_summary(const MendingCounts& counts) {
  // Indexed by the value of Mending, so the phrases must keep that enum's order.
  constexpr std::array<std::string_view, kMendingKinds> kPhrases = {
      "curly quotes", "unusual blanks",  "invisible characters", "dashes between letters",
      "numbering",    "trailing commas", "several entries",
  };
  std::string summary;
  for (std::size_t kind = 0; kind < kMendingKinds; ++kind) {
    const std::size_t n = counts.at(kind);
    if (n == 0) continue;
    if (!summary.empty()) summary += ", ";
    summary += std::string(kPhrases.at(kind)) + " on " + std::to_string(n) + (n == 1 ? " line" : " lines");
  }
  return summary;
}

}  // namespace orthix
