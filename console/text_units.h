// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The characters of the program's texts. A text is a byte string of
// code-page-437 codes, one byte a character, as the fixed screens and the
// built-in words write it; a character beyond the code page (a letter of an
// own list, or one typed) is held once for the run and stands in a text as
// three bytes: code 0 and its unit number, low byte first (a code 0 that
// is not followed so is the blank it always was).
// A unit is one character: 0-255 a code-page code, 256 and up a character
// beyond the code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orthix {

using TextUnit = std::uint16_t;

inline constexpr TextUnit kFirstBeyondUnit = 256;
// The byte that opens a character beyond the code page in a text.
inline constexpr char kBeyondMark = '\0';
// The code a cell or key shows for a character beyond the code page where
// only a code can be shown.
inline constexpr std::uint8_t kBeyondStandIn = '?';

constexpr bool is_beyond(TextUnit unit) { return unit >= kFirstBeyondUnit; }

// The unit of one character beyond the code page (its UTF-8, composed),
// the same unit for the same text throughout the run; 0 when the run has
// already held every unit it can.
TextUnit beyond_unit(std::string_view utf8);
// The UTF-8 of a unit beyond the code page; "" for one never handed out.
std::string beyond_text(TextUnit unit);

// The units of a text, one a character.
std::u16string text_units(std::string_view text);
// The text of units.
std::string units_text(std::u16string_view units);
// How many characters a text holds.
std::size_t text_length(std::string_view text);
// Whether a text holds a character beyond the code page.
bool has_beyond(std::string_view text);
// The UTF-8 of one unit: a code page code's glyph or the character beyond it.
std::string unit_utf8(TextUnit unit);

}  // namespace orthix
