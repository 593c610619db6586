// The one 256-entry table of code-page-437 glyphs and what is derived from it.
#include "platform/cp437_glyphs.h"

#include <array>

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

char32_t cp437_glyph(std::uint8_t code) { return kGlyphs[code]; }

char32_t cp437_right_half(std::uint8_t code) {
  switch (code) {
    // clang-format off
    case 176: case 177: case 178: case 219: case 220: case 223:
      // clang-format on
      return kGlyphs[code];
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
    case 221: return U'█';
    case 222: return U' ';
    default: return kGlyphs[code];
  }
}

std::optional<std::uint8_t> cp437_code_for(char32_t character) {
  if (character == U'\u00A0') return std::uint8_t{255};  // no-break space
  for (int code = 128; code < 255; ++code) {
    if (kGlyphs[static_cast<std::size_t>(code)] == character) return static_cast<std::uint8_t>(code);
  }
  // Look-alikes a keyboard gives for the same letters and signs.
  switch (character) {
    case U'\u03B2': return std::uint8_t{225};  // Greek beta, drawn as ß
    case U'\u2126': return std::uint8_t{234};  // ohm sign
    case U'\u03BC': return std::uint8_t{230};  // Greek mu
    default: return std::nullopt;
  }
}

}  // namespace orthix
