// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The stand-ins for code-page-437 glyphs on terminals without Unicode: one
// table, from the glyph to its line-drawing letter and its ASCII look-alike.
#include "platform/terminal/model/legacy_glyphs.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace orthix {
namespace {

// Turns a glyph into two substitutes: a line-drawing letter, with 0 meaning there is none, and a
// plain ASCII character. The pairs sit in one constant table ordered by code point, and that order
// is checked while compiling, so a misplaced entry stops the build. A lookup answers ASCII and the
// no-break space directly, then searches the table by halving. A glyph found nowhere becomes a
// question mark, so a caller gets an ASCII character for any input.
struct StandIn {
  char32_t glyph;
  char line_drawing;
  char ascii;
};

// Sorted by glyph for the binary search below.
// clang-format off
constexpr StandIn kStandIns[] = {
    {U'¡', 0, '!'}, {U'¢', 0, 'c'}, {U'£', '}', 'L'}, {U'¥', 0, 'Y'}, {U'§', 0, 'S'}, {U'ª', 0, 'a'}, {U'«', 0, '<'}, {U'¬', 0, '-'}, {U'°', 'f', 'o'}, {U'±', 'g', '+'}, {U'²', 0, '2'},
    {U'µ', 0, 'u'}, {U'¶', 0, 'P'}, {U'·', '~', '.'}, {U'º', 0, 'o'}, {U'»', 0, '>'}, {U'¼', 0, '4'}, {U'½', 0, '2'},
    {U'¿', 0, '?'}, {U'Ä', 0, 'A'}, {U'Å', 0, 'A'}, {U'Æ', 0, 'A'}, {U'Ç', 0, 'C'}, {U'É', 0, 'E'},
    {U'Ñ', 0, 'N'}, {U'Ö', 0, 'O'}, {U'Ü', 0, 'U'}, {U'ß', 0, 's'}, {U'à', 0, 'a'}, {U'á', 0, 'a'},
    {U'â', 0, 'a'}, {U'ä', 0, 'a'}, {U'å', 0, 'a'}, {U'æ', 0, 'a'}, {U'ç', 0, 'c'}, {U'è', 0, 'e'},
    {U'é', 0, 'e'}, {U'ê', 0, 'e'}, {U'ë', 0, 'e'}, {U'ì', 0, 'i'}, {U'í', 0, 'i'}, {U'î', 0, 'i'},
    {U'ï', 0, 'i'}, {U'ñ', 0, 'n'}, {U'ò', 0, 'o'}, {U'ó', 0, 'o'}, {U'ô', 0, 'o'}, {U'ö', 0, 'o'},
    {U'÷', 0, '/'}, {U'ù', 0, 'u'}, {U'ú', 0, 'u'}, {U'û', 0, 'u'}, {U'ü', 0, 'u'}, {U'ÿ', 0, 'y'},
    {U'ƒ', 0, 'f'}, {U'Γ', 0, 'G'}, {U'Θ', 0, 'O'}, {U'Σ', 0, 'S'}, {U'Φ', 0, 'F'}, {U'Ω', 0, 'O'},
    {U'α', 0, 'a'}, {U'δ', 0, 'd'}, {U'ε', 0, 'e'}, {U'π', '{', 'p'}, {U'σ', 0, 's'}, {U'τ', 0, 't'},
    {U'φ', 0, 'f'}, {U'•', '~', 'o'}, {U'‼', 0, '!'}, {U'ⁿ', 0, 'n'}, {U'₧', 0, 'P'}, {U'←', ',', '<'},
    {U'↑', '-', '^'}, {U'→', '+', '>'}, {U'↓', '.', 'v'}, {U'↔', 0, '-'}, {U'↕', 0, '|'}, {U'↨', 0, '|'},
    {U'∙', '~', '.'}, {U'√', 0, 'v'}, {U'∞', 0, '8'}, {U'∟', 'm', '+'}, {U'∩', 0, 'n'}, {U'≈', 0, '~'},
    {U'≡', 0, '='}, {U'≤', 'y', '<'}, {U'≥', 'z', '>'}, {U'⌂', 0, '^'}, {U'⌐', 0, '-'}, {U'⌠', 0, '('},
    {U'⌡', 0, ')'}, {U'─', 'q', '-'}, {U'│', 'x', '|'}, {U'┌', 'l', '+'}, {U'┐', 'k', '+'}, {U'└', 'm', '+'},
    {U'┘', 'j', '+'}, {U'├', 't', '+'}, {U'┤', 'u', '+'}, {U'┬', 'w', '+'}, {U'┴', 'v', '+'}, {U'┼', 'n', '+'},
    {U'═', 'q', '='}, {U'║', 'x', '|'}, {U'╒', 'l', '+'}, {U'╓', 'l', '+'}, {U'╔', 'l', '+'}, {U'╕', 'k', '+'},
    {U'╖', 'k', '+'}, {U'╗', 'k', '+'}, {U'╘', 'm', '+'}, {U'╙', 'm', '+'}, {U'╚', 'm', '+'}, {U'╛', 'j', '+'},
    {U'╜', 'j', '+'}, {U'╝', 'j', '+'}, {U'╞', 't', '+'}, {U'╟', 't', '+'}, {U'╠', 't', '+'}, {U'╡', 'u', '+'},
    {U'╢', 'u', '+'}, {U'╣', 'u', '+'}, {U'╤', 'w', '+'}, {U'╥', 'w', '+'}, {U'╦', 'w', '+'}, {U'╧', 'v', '+'},
    {U'╨', 'v', '+'}, {U'╩', 'v', '+'}, {U'╪', 'n', '+'}, {U'╫', 'n', '+'}, {U'╬', 'n', '+'}, {U'▀', 0, '"'},
    {U'▄', 0, '_'}, {U'█', '0', '#'}, {U'▌', 0, '#'}, {U'▐', 0, '#'}, {U'░', 'a', '.'}, {U'▒', 'a', ':'},
    {U'▓', 'a', '#'}, {U'■', 0, '#'}, {U'▬', 0, '-'}, {U'▲', 0, '^'}, {U'►', 0, '>'}, {U'▼', 0, 'v'},
    {U'◄', 0, '<'}, {U'○', 0, 'o'}, {U'◘', 0, '#'}, {U'◙', 0, '#'}, {U'☺', 0, 'o'}, {U'☻', 0, 'o'},
    {U'☼', 0, '*'}, {U'♀', 0, '+'}, {U'♂', 0, 'o'}, {U'♠', 0, '*'}, {U'♣', 0, '*'}, {U'♥', 0, '*'},
    {U'♦', '`', '*'}, {U'♪', 0, 'd'}, {U'♫', 0, 'd'},
};
// clang-format on

constexpr bool sorted() {
  // Starts at 1 because each entry is compared with the one before it.
  for (std::size_t i = 1; i < std::size(kStandIns); ++i) {
    // Equal neighbours fail too, so a glyph can't be listed twice: the search would stop at the
    // first entry and never reach the second.
    if (kStandIns[i - 1].glyph >= kStandIns[i].glyph) return false;
  }
  return true;
}
static_assert(sorted(), "the stand-ins are looked up by binary search");

}  // namespace

LegacyGlyph legacy_glyph(char32_t glyph) {
  // Values below 0x80 fit a char whether it is signed or not, and control codes pass through
  // unchanged as well.
  if (glyph < 0x80) return {0, static_cast<char>(glyph)};
  // The table begins at U+00A1, so without this line the space would come out as a question mark.
  if (glyph == U'\u00A0') return {0, ' '};  // the no-break space
  // Finds the first entry not below the glyph, which need not be the glyph itself: U+00D7 is not
  // listed and lands on the entry for U+00DC.
  const auto* it = std::lower_bound(std::begin(kStandIns), std::end(kStandIns), glyph,
                                    [](const StandIn& s, char32_t g) { return s.glyph < g; });
  // The end test must come first, since a value above the last entry, such as 0x110000, leaves
  // nothing to dereference. U+2500 matches and gives 'q' and '-'.
  if (it != std::end(kStandIns) && it->glyph == glyph) return {it->line_drawing, it->ascii};
  return {0, '?'};
}

}  // namespace orthix
