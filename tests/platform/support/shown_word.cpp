// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading the flashed word off its row, one PC cell over two terminal columns.
#include "tests/platform/support/shown_word.h"

#include "console/utf8.h"
#include "tests/platform/support/screen_look.h"

namespace orthix::testing {

std::optional<ShownWord> word_in_bar(const RowCells& cells) {
  if (cells.size() < 80) return std::nullopt;
  const int grey = terminal_colour(kLightGrey), blue = terminal_colour(kBlue), black = terminal_colour(kBlack);
  ShownWord word;
  for (int pc = 10; pc <= 29; ++pc) {
    const ScreenCell& left = cells[static_cast<std::size_t>(2 * pc - 2)];
    const ScreenCell& right = cells[static_cast<std::size_t>(2 * pc - 1)];
    const bool bar = left.glyph == U'█' && right.glyph == U'█' && left.foreground == grey && left.background == blue &&
                     right.background == blue;
    // Any letter, of whatever alphabet: black on grey, a blank beside it.
    const bool letter = left.glyph != U' ' && left.glyph != U'█' && right.glyph == U' ' && left.foreground == black &&
                        left.background == grey && right.background == grey;
    if (letter) {
      if (word.column == 0) word.column = pc;
      if (pc != word.column + word.length) return std::nullopt;
      word.letters += encode_utf8(left.glyph);
      ++word.length;
    } else if (!bar) {
      return std::nullopt;
    }
  }
  if (word.letters.empty()) return std::nullopt;
  return word;
}

}  // namespace orthix::testing
