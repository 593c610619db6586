// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Codes 0, 32 and 255 look blank on the PC: they are left without a pixel
// rather than looked up, as a font's space may not be blank in every cell.
#include "platform/window/text_mode_font.h"

#include <cstdint>
#include <cstdio>

#include "console/cp437_table.h"
#include "platform/window/compressed_file.h"

namespace orthix {
namespace {

// Console fonts are a few kilobytes; Unifont's hex file about ten megabytes.
constexpr std::size_t kMostFontBytes = std::size_t{1} << 20;
constexpr std::size_t kMostUnifontBytes = std::size_t{64} << 20;

bool is_blank_code(int code) { return code == 0 || code == 32 || code == 255; }

bool fits_cell(const PsfFont& font) { return font.width == kGlyphWidth && font.height == kGlyphHeight; }

std::string character_name(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

}  // namespace

std::set<char32_t> characters_missing(const PsfFont& vga) {
  std::set<char32_t> missing;
  for (int code = 0; code < 256; ++code) {
    if (is_blank_code(code)) continue;
    const char32_t c = cp437_glyph(static_cast<std::uint8_t>(code));
    if (!fits_cell(vga) || !vga.glyph_of.contains(c)) missing.insert(c);
  }
  return missing;
}

std::variant<TextModeFont, std::string> make_text_mode_font(const PsfFont& vga,
                                                            const std::map<char32_t, NarrowGlyph>& fallback) {
  TextModeFont font;
  for (int code = 0; code < 256; ++code) {
    if (is_blank_code(code)) continue;
    const char32_t c = cp437_glyph(static_cast<std::uint8_t>(code));
    NarrowGlyph& glyph = font.glyphs[static_cast<std::size_t>(code)];
    if (const auto found = vga.glyph_of.find(c); fits_cell(vga) && found != vga.glyph_of.end()) {
      for (int y = 0; y < kGlyphHeight; ++y) {
        std::uint8_t row = 0;
        for (int x = 0; x < kGlyphWidth; ++x)
          if (vga.pixel(found->second, x, y)) row = static_cast<std::uint8_t>(row | (0x80 >> x));
        glyph[static_cast<std::size_t>(y)] = row;
      }
    } else if (const auto other = fallback.find(c); other != fallback.end()) {
      glyph = other->second;
    } else {
      return "no glyph for " + character_name(c) + " (code " + std::to_string(code) + ") in either font";
    }
  }
  return font;
}

std::variant<TextModeFont, std::string> load_text_mode_font(const std::string& vga_path,
                                                            const std::string& unifont_path) {
  auto bytes = read_maybe_gzipped(vga_path, kMostFontBytes);
  if (const auto* problem = std::get_if<FileProblem>(&bytes)) return problem->why;
  auto parsed = read_psf_font(std::get<std::string>(bytes));
  if (const auto* problem = std::get_if<std::string>(&parsed)) return vga_path + ": " + *problem;
  const PsfFont& vga = std::get<PsfFont>(parsed);
  std::map<char32_t, NarrowGlyph> fallback;
  if (const std::set<char32_t> missing = characters_missing(vga); !missing.empty()) {
    auto hex = read_maybe_gzipped(unifont_path, kMostUnifontBytes);
    if (const auto* problem = std::get_if<FileProblem>(&hex)) return problem->why;
    fallback = read_unifont_glyphs(std::get<std::string>(hex), missing);
  }
  return make_text_mode_font(vga, fallback);
}

}  // namespace orthix
