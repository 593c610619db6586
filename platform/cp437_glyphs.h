// The code-page-437 character set: the glyph every code 0-255 shows on the PC
// screen, the way a doubled 40-column cell fills its second terminal column,
// and the code a typed Unicode character stands for.
#pragma once

#include <cstdint>
#include <optional>

namespace orthix {

// The glyph of a code as the PC shows it; 0, 32 and 255 look blank.
char32_t cp437_glyph(std::uint8_t code);

// What the right-hand terminal column of a 40-column cell shows: the glyph
// again for blocks, shades and horizontal lines (so bars and frames stay
// unbroken), the matching horizontal line for a line-drawing character with
// an arm to the right, a blank otherwise.
char32_t cp437_right_half(std::uint8_t code);

// What the left-hand terminal column of a 40-column cell shows: the glyph,
// except for the right half block, which becomes a blank (its right half is
// the second column).
char32_t cp437_left_half(std::uint8_t code);

// The code 128-255 whose glyph a typed character is (é gives 130); none for
// characters outside the upper half of the code page.
std::optional<std::uint8_t> cp437_code_for(char32_t character);

}  // namespace orthix
