// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A console font in the PC Screen Font format (PSF1 or PSF2, as the Linux
// console and console-setup ship them): fixed-size bitmap glyphs and the
// Unicode table that says which characters each one draws. Pure: reads the
// (already decompressed) bytes given and nothing else, and refuses a damaged
// file with one line instead of reading past its end.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orthix {

struct PsfFont {
  int width = 0;   // pixels, 1-32
  int height = 0;  // pixels, 1-64
  int glyph_count = 0;
  // Each glyph's rows, top first: (width + 7) / 8 bytes a row, the leftmost
  // pixel in the high bit of the first byte.
  std::vector<std::uint8_t> bitmaps;
  // The glyph each character is drawn with (from the font's Unicode table;
  // a font without one maps nothing).
  std::map<char32_t, int> glyph_of;

  int bytes_per_row() const { return (width + 7) / 8; }
  // Whether the pixel at (x, y) of the glyph is set; x, y and glyph in range.
  bool pixel(int glyph, int x, int y) const;
};

std::variant<PsfFont, std::string> read_psf_font(std::string_view bytes);

}  // namespace orthix
