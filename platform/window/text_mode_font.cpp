// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Codes 0, 32 and 255 look blank on the PC: they are left without a pixel
// rather than looked up, as a font's space may not be blank in every cell.
#include "platform/window/text_mode_font.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "console/cp437_table.h"
#include "console/utf8.h"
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

namespace {

// The scalars of one character beyond the code page: its letter, then marks.
std::vector<char32_t> scalars_of(TextUnit unit) {
  std::vector<char32_t> scalars;
  const std::string text = beyond_text(unit);
  for (std::string_view rest = text; !rest.empty();) {
    const Utf8Sequence s = decode_utf8(rest);
    if (s.status != Utf8Sequence::Status::complete) break;
    scalars.push_back(s.character);
    rest.remove_prefix(s.length);
  }
  return scalars;
}

}  // namespace

namespace {

// One character's glyph: its letter and marks laid over each other, from
// the code page's own glyphs or Unifont's; '?' when either lacks a part.
NarrowGlyph laid_over(const TextModeFont& font, const std::map<char32_t, NarrowGlyph>& unifont, TextUnit unit) {
  NarrowGlyph glyph{};
  for (const char32_t c : scalars_of(unit)) {
    const std::optional<std::uint8_t> code = cp437_exact_code(c);
    const auto found = unifont.find(c);
    if (!code && found == unifont.end()) return font.glyphs['?'];
    const NarrowGlyph& part = code ? font.glyphs[*code] : found->second;
    for (std::size_t y = 0; y < glyph.size(); ++y) glyph[y] = static_cast<std::uint8_t>(glyph[y] | part[y]);
  }
  return glyph;
}

}  // namespace

void add_beyond_glyphs(TextModeFont& font, const Picture& picture, const std::string& unifont_path) {
  std::set<TextUnit> units;
  for (const Cell& cell : picture.cells)
    if (cell.beyond != 0 && !font.beyond.contains(cell.beyond)) units.insert(cell.beyond);
  if (units.empty()) return;
  std::set<char32_t> wanted;
  for (const TextUnit unit : units)
    for (const char32_t c : scalars_of(unit))
      if (!cp437_exact_code(c)) wanted.insert(c);
  std::map<char32_t, NarrowGlyph> unifont;
  if (auto hex = read_maybe_gzipped(unifont_path, kMostUnifontBytes); std::holds_alternative<std::string>(hex))
    unifont = read_unifont_glyphs(std::get<std::string>(hex), wanted);
  for (const TextUnit unit : units) font.beyond[unit] = laid_over(font, unifont, unit);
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
