// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Code-page-437 texts as UTF-8, glyph by glyph, for what leaves the program
// as text (the spoken words, the judged answers the history keeps); a
// character beyond the code page (text_units.h) as itself.
#pragma once

#include <string>
#include <string_view>

namespace orthix {

std::string cp437_to_utf8(std::string_view cp437);

// A printout as the printer gets it: exactly its code-page bytes, unless it
// holds a character beyond the code page; then the whole of it in UTF-8, its
// line ends (CR LF) kept as they are.
std::string printout_for_printer(std::string_view printout);

}  // namespace orthix
