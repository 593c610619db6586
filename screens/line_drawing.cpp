// UTF-8 line-drawing characters to code-page-437 bytes for the fixed screens.
#include "screens/line_drawing.h"

#include <array>
#include <cstdint>

namespace orthix {
namespace {

struct Glyph {
  char32_t unicode;
  std::uint8_t code;
};

// The characters the fixed screens draw with: the joints of double vertical
// and single horizontal strokes, the double rule and the dark shade.
constexpr std::array<Glyph, 12> kGlyphs{{
    {U'\u2562', 182},  // ╢
    {U'\u2556', 183},  // ╖
    {U'\u2551', 186},  // ║
    {U'\u255C', 189},  // ╜
    {U'\u2500', 196},  // ─
    {U'\u255F', 199},  // ╟
    {U'\u2568', 208},  // ╨
    {U'\u2565', 210},  // ╥
    {U'\u2559', 211},  // ╙
    {U'\u2553', 214},  // ╓
    {U'\u2550', 205},  // ═
    {U'\u2593', 178},  // ▓
}};

char code_of(char32_t unicode) {
  for (const Glyph& g : kGlyphs) {
    if (g.unicode == unicode) return static_cast<char>(g.code);
  }
  return '?';
}

// Length of the UTF-8 sequence a lead byte opens; 0 for a byte that cannot
// open one.
std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::string to_code_page(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = sequence_length(lead);
    if (n == 1) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    if (n == 0 || i + n > utf8.size()) {
      out += '?';
      ++i;
      continue;
    }
    char32_t value = lead & (0x7F >> n);
    bool well_formed = true;
    for (std::size_t k = 1; k < n; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) well_formed = false;
      value = (value << 6) | (next & 0x3F);
    }
    out += well_formed ? code_of(value) : '?';
    i += well_formed ? n : 1;
  }
  return out;
}

}  // namespace orthix
