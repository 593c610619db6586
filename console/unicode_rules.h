// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What the program needs to know of Unicode beyond code page 437, for the
// words of an own list and what is typed for them: the composed form (NFC),
// simple case folding, what kind of character a code point is to the drill,
// and the characters as the learner sees them (a letter with its marks is
// one); and what a pasted character is to the mending of a list. A maintained
// library answers (platform/unicode/); the pure layers are handed these
// rules, and only a text beyond ASCII and the code page's letters ever asks
// for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orthix {

// What a code point is to the drill, the first that applies.
enum class CharacterKind {
  control,        // a control or format character, or one meant to be invisible
  right_to_left,  // a letter or sign of a script written right to left
  emoji,          // a picture that takes two columns
  wide,           // any other character that takes two columns (East Asian wide)
  mark,           // a combining mark drawn with the letter before it
  joining,        // a letter of a script whose letters join or combine into one sign
  letter,         // a letter of an alphabet with capitals: Latin, Greek, Cyrillic, Armenian, Georgian ...
  other,          // a digit, punctuation, symbol or blank
};

// What a code point is to the mending of pasted text: the characters word
// processors put in where a plain one was meant.
enum class PastedKind {
  blank,      // a space of any width (no-break, thin, em ...): a blank was meant
  invisible,  // a format character (zero-width space, soft hyphen ...): nothing was meant
  dash,       // a dash (en dash, non-breaking hyphen ...): between letters, a hyphen was meant
  other,
};

class UnicodeRules {
 public:
  // The text (valid UTF-8) in its composed form: a letter and its combining
  // marks become the one letter Unicode has for them.
  virtual std::string composed(std::string_view utf8) const = 0;
  // The text (valid UTF-8) with each character put to its simple case
  // folding, then composed: "Łódź" and "łódź" give one text; "ß" stays "ß".
  virtual std::string folded(std::string_view utf8) const = 0;
  virtual CharacterKind kind(char32_t c) const = 0;
  // The text (valid UTF-8) cut into the characters the learner sees.
  virtual std::vector<std::string> characters(std::string_view utf8) const = 0;
  virtual PastedKind pasted_kind(char32_t c) const = 0;

 protected:
  ~UnicodeRules() = default;
};

// The names Unicode gives characters, for a message that must name one the
// user cannot see ("NO-BREAK SPACE").
class CharacterNames {
 public:
  // The name, "" for a character without one (a control character).
  virtual std::string name(char32_t c) const = 0;

 protected:
  ~CharacterNames() = default;
};

// Where the rules come from: loaded at the first call, nullptr when they
// cannot be had (the library is not installed).
class UnicodeSource {
 public:
  virtual const UnicodeRules* rules() const = 0;
  // Loaded at the first call too; nullptr when they cannot be had.
  virtual const CharacterNames* names() const { return nullptr; }

 protected:
  ~UnicodeSource() = default;
};

}  // namespace orthix
