// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The user's locale as the terminal is drawn and read in it: the character
// set chosen at the start, whether that set has a character, and, where it
// is one byte a character (Latin-1 and the like), what each byte from 0x80 up
// stands for, so typed text is read as the terminal of that locale sends it.
#pragma once

#include <optional>
#include <string>

#include "platform/terminal/model/upper_half.h"

namespace orthix {

// Takes the user's locale for the character set the terminal is drawn in.
// Where it is UTF-8, or has no character set of its own (LANG unset, C,
// POSIX: the terminal is then taken as UTF-8 as well), every glyph is drawn
// as it is: false. True where the locale's own, narrower set is kept: glyphs
// it lacks are then drawn from the terminal's line-drawing set or as ASCII.
bool choose_terminal_locale();

// The name of the current locale's character set ("ISO-8859-1").
std::string locale_charset_name();

// Whether the current locale's character set has the character.
bool locale_writes(char32_t glyph);

// The characters of bytes 0x80-0xFF in the current locale (LC_CTYPE), 0
// for a byte that is a control or no character; nothing where the locale's
// set takes more than one byte a character (UTF-8).
std::optional<UpperHalf> single_byte_upper_half();

}  // namespace orthix
