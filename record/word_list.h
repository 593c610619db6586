// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built-in list of 400 words, read in order after a rewind.
#pragma once

#include <string>

namespace orthix {

class WordList {
 public:
  static constexpr int kWordCount = 400;

  // The word at the read position; the position moves on by one. Past the
  // last word it gives the empty text.
  std::string next_word();
  void rewind_word_list();

 private:
  int line_ = 0;            // 0-based line of the next word
  std::size_t offset_ = 0;  // byte offset in that line
};

}  // namespace orthix
