// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The two terminal columns of a doubled 40-column cell, from the one
// code-page-437 table.
#include "platform/terminal/model/cp437_glyphs.h"

#include "console/cp437_table.h"

namespace orthix {
namespace {

// Line-drawing codes whose right arm is single (─) or double (═).
constexpr bool single_arm_right(std::uint8_t c) {
  switch (c) {
    // clang-format off
    case 192: case 193: case 194: case 195: case 196: case 197: case 199: case 208: case 210:
    case 211: case 214: case 215: case 218:
      // clang-format on
      return true;
    default:
      return false;
  }
}
constexpr bool double_arm_right(std::uint8_t c) {
  switch (c) {
    // clang-format off
    case 198: case 200: case 201: case 202: case 203: case 204: case 205: case 206: case 207:
    case 209: case 212: case 213: case 216:
      // clang-format on
      return true;
    default:
      return false;
  }
}

}  // namespace

char32_t cp437_right_half(std::uint8_t code) {
  switch (code) {
    // clang-format off
    case 176: case 177: case 178: case 219: case 220: case 223:
      // clang-format on
      return cp437_glyph(code);
    case 221:  // left half block: its whole cell half is the first column
      return U' ';
    case 222:  // right half block
      return U'█';
    default:
      break;
  }
  if (single_arm_right(code)) return U'─';
  if (double_arm_right(code)) return U'═';
  return U' ';
}

char32_t cp437_left_half(std::uint8_t code) {
  switch (code) {
    case 221:
      return U'█';
    case 222:
      return U' ';
    default:
      return cp437_glyph(code);
  }
}

}  // namespace orthix
