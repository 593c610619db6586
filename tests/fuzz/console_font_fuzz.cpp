// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The window's font readers on arbitrary bytes: a damaged or hostile PSF1 or
// PSF2 file (cut-off headers, glyph counts and sizes that do not fit, broken
// Unicode tables) and a damaged Unifont hex file are refused or read within
// their bytes, and every glyph the reader names is one it holds.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/window/psf_font.h"
#include "platform/window/text_mode_font.h"
#include "platform/window/unifont_hex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto parsed = orthix::read_psf_font(bytes);
  if (const auto* font = std::get_if<orthix::PsfFont>(&parsed)) {
    const auto expected = static_cast<std::size_t>(font->glyph_count) * static_cast<std::size_t>(font->height) *
                          static_cast<std::size_t>(font->bytes_per_row());
    if (font->bitmaps.size() != expected) __builtin_trap();
    for (const auto& [character, glyph] : font->glyph_of) {
      if (glyph < 0 || glyph >= font->glyph_count) __builtin_trap();
      (void)font->pixel(glyph, font->width - 1, font->height - 1);
    }
    const auto missing = orthix::characters_missing(*font);
    (void)orthix::make_text_mode_font(*font, {});
  }
  const std::set<char32_t> wanted = {U'A', U'\u2591', U'\u263A', 0x10FFFF};
  for (const auto& [character, glyph] : orthix::read_unifont_glyphs(bytes, wanted)) {
    if (wanted.count(character) == 0) __builtin_trap();
  }
  return 0;
}
