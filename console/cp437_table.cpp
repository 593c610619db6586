// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The code-page-437 character set as this program draws it: one glyph for each
// of the 256 codes, and the code a Unicode character of the upper half stands for.
#include "console/cp437_table.h"

#include <array>
#include <cstddef>

namespace orthix {
namespace {

// clang-format off
constexpr std::array<char32_t, 256> kGlyphs = {
    // 0-31: the control codes show as the PC's symbols.
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 32-126: ASCII.
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 128-255: accented letters, symbols, line drawing, blocks, Greek and maths.
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' ',
};
// clang-format on

}  // namespace

char32_t cp437_glyph(std::uint8_t code) { return kGlyphs[code]; }

std::optional<std::uint8_t> cp437_exact_code(char32_t character) {
  if (character < 0x80) return static_cast<std::uint8_t>(character);
  if (character == U'\u00A0') return std::uint8_t{255};  // the code page's no-break space
  const std::optional<std::uint8_t> code = cp437_code_for(character);
  if (code && kGlyphs[*code] == character) return code;
  return std::nullopt;
}

std::optional<std::uint8_t> cp437_code_for(char32_t character) {
  if (character == U'\u00A0') return std::uint8_t{255};  // no-break space
  for (int code = 128; code < 255; ++code) {
    if (kGlyphs[static_cast<std::size_t>(code)] == character) return static_cast<std::uint8_t>(code);
  }
  // Look-alikes a keyboard gives for the same letters and signs.
  switch (character) {
    case U'\u03B2':
      return std::uint8_t{225};  // Greek beta, drawn as ß
    case U'\u2126':
      return std::uint8_t{234};  // ohm sign
    case U'\u03BC':
      return std::uint8_t{230};  // Greek mu
    default:
      return std::nullopt;
  }
}

}  // namespace orthix
