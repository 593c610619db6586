// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Code-page-437 texts as UTF-8 (see cp437_text.h), through the one table.
#include "console/cp437_text.h"

#include <cstdint>

#include "console/cp437_table.h"
#include "console/text_units.h"

namespace orthix {

std::string cp437_to_utf8(std::string_view cp437) {
  // A character beyond the code page is already UTF-8 of its own.
  if (has_beyond(cp437)) {
    std::string text;
    for (const char16_t unit : text_units(cp437)) text += unit_utf8(unit);
    return text;
  }
  std::string text;
  for (const char c : cp437) {
    const char32_t g = cp437_glyph(static_cast<std::uint8_t>(c));
    if (g < 0x80) {
      text += static_cast<char>(g);
    } else if (g < 0x800) {
      text += static_cast<char>(0xC0 | (g >> 6));
      text += static_cast<char>(0x80 | (g & 0x3F));
    } else {
      // Every glyph of the code page lies in the Basic Multilingual Plane.
      text += static_cast<char>(0xE0 | (g >> 12));
      text += static_cast<char>(0x80 | ((g >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (g & 0x3F));
    }
  }
  return text;
}

std::string printout_for_printer(std::string_view printout) {
  if (!has_beyond(printout)) return std::string(printout);
  std::string text;
  for (const char16_t unit : text_units(printout))
    text += unit == u'\r' || unit == u'\n' ? std::string(1, static_cast<char>(unit)) : unit_utf8(unit);
  return text;
}

}  // namespace orthix
