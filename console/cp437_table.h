// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The code-page-437 character set: the glyph every code 0-255 shows on the PC
// screen, and the code a Unicode character of the upper half stands for.
// Pure data; the renderer, the key decoder and the fixed screens' line
// drawing all read this one table.
#pragma once

#include <cstdint>
#include <optional>

namespace orthix {

// The glyph of a code as the PC shows it; 0, 32 and 255 look blank.
char32_t cp437_glyph(std::uint8_t code);

// The code 128-255 whose glyph a character is (é gives 130), the no-break
// space for 255, and a few look-alikes keyboards give (Greek beta for ß);
// none for anything else, ASCII and the control codes' symbols included.
std::optional<std::uint8_t> cp437_code_for(char32_t character);

// The code whose glyph is the character itself (and 255 for the no-break
// space): none for a look-alike (the Greek beta and mu are letters of their
// own beside other Greek letters).
std::optional<std::uint8_t> cp437_exact_code(char32_t character);

}  // namespace orthix
