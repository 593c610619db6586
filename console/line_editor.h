// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The line editor of input_line as pure state: the line being typed, the
// cursor within it, overwrite or insert mode, and what every key does to them.
// It draws nothing; input_line echoes its line and rings the bell it asks for.
#pragma once

#include <cstddef>
#include <string>

#include "console/key_press.h"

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
  // A line holds at most this many characters.
  static constexpr std::size_t kMaxLength = 255;
  // Tab enters blanks up to the next multiple of this many characters.
  static constexpr std::size_t kTabStop = 8;

  EditorSignal press(KeyPress key);
  // True for the keys that do nothing at all to the line (F1-F12, Ctrl-J,
  // Ctrl-T): the only ones input_line may offer to its caller.
  static bool ignores(KeyPress key);

  const std::string& line() const { return line_; }
  // 0 is before the first character, line().size() after the last.
  std::size_t cursor() const { return cursor_; }
  bool insert_mode() const { return insert_; }

 private:
  // False when the character would make the line too long.
  bool enter_character(char c);
  void backspace();

  std::string line_;
  std::size_t cursor_ = 0;
  bool insert_ = false;  // every line starts in overwrite mode
};

}  // namespace orthix
