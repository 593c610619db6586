// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The line editor of input_line as pure state: the line being typed, the
// cursor within it, overwrite or insert mode, and what every key does to them.
// It draws nothing; input_line echoes its line and rings the bell it asks for.
// The line is units (text_units.h): a character beyond the code page is one
// character like any other, and a combining mark typed after a letter joins
// it (composed by the Unicode rules, when the editor is handed them).
#pragma once

#include <cstddef>
#include <string>

#include "console/key_press.h"
#include "console/text_units.h"
#include "console/unicode_rules.h"

namespace orthix {

// What a key asks of the caller once the editor has applied it.
enum class EditorSignal {
  none,       // edited, moved, or nothing at all
  bell,       // the key cannot be used (or a character did not fit)
  enter,      // the line is finished
  interrupt,  // Ctrl-C: the user breaks off the program
};

class LineEditor {
 public:
  explicit LineEditor(const UnicodeSource* unicode = nullptr) : unicode_(unicode) {}

  // A line holds at most this many characters.
  static constexpr std::size_t kMaxLength = 255;
  // Tab enters blanks up to the next multiple of this many characters.
  static constexpr std::size_t kTabStop = 8;

  EditorSignal press(KeyPress key);
  // True for the keys that do nothing at all to the line (F1-F12, Ctrl-J,
  // Ctrl-T): the only ones input_line may offer to its caller.
  static bool ignores(KeyPress key);

  // The line as a text.
  std::string line() const { return units_text(line_); }
  // The line's characters.
  const std::u16string& units() const { return line_; }
  // 0 is before the first character, units().size() after the last.
  std::size_t cursor() const { return cursor_; }
  bool insert_mode() const { return insert_; }

 private:
  // False when the character would make the line too long.
  bool enter_character(char16_t unit);
  // A character beyond the code page: a mark joins the letter before the
  // cursor, anything else is entered.
  bool enter_beyond(char16_t unit);
  void backspace();

  const UnicodeSource* unicode_;
  std::u16string line_;
  std::size_t cursor_ = 0;
  bool insert_ = false;  // every line starts in overwrite mode
};

}  // namespace orthix
