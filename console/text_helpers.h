// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The number and text helpers that several screens share: rounding, reading
// a typed number, the print-number format and ASCII case changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orthix {

// Nearest integer, an exact half to the even neighbour, sign put back after.
// Values beyond the 16-bit range saturate (a typed 1E9 counts as 32767);
// NaN gives 0.
std::int16_t round_half_even(double x);

// The number at the start of a typed text, 0 when there is none. Blanks
// (space, tab, 10, 13) are ignored anywhere; sign, digits, decimal point,
// E or D exponent; &H hexadecimal, &O or & with a digit octal. Only the first
// 128 characters after the leading blanks are read. A number too large to
// hold comes back as infinity of its sign.
double parse_number(std::string_view text);

// The print-number format: a sign place, the digits, one trailing blank.
std::string format_number(std::int16_t n);

std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);
// The case the drill judges in: to_lower, and the capitals of code page 437
// that have a small letter there too (É é, Ä ä, Å å, Æ æ, Ç ç, Ñ ñ, Ö ö, Ü ü).
std::string fold_case(std::string_view text);

}  // namespace orthix
