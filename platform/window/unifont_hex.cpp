// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Lines are looked at one by one; the code point is read first, so the
// bitmap of a character nobody asked for is never decoded.
#include "platform/window/unifont_hex.h"

#include <cstddef>
#include <optional>

namespace orthix {
namespace {

std::optional<int> hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

// The code point before the colon: 1-6 hex digits, at most U+10FFFF.
std::optional<char32_t> code_point(std::string_view digits) {
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  char32_t value = 0;
  for (char c : digits) {
    const std::optional<int> d = hex_digit(c);
    if (!d) return std::nullopt;
    value = value * 16 + static_cast<char32_t>(*d);
  }
  if (value > 0x10FFFF) return std::nullopt;
  return value;
}

std::optional<NarrowGlyph> narrow_glyph(std::string_view digits) {
  if (digits.size() != 32) return std::nullopt;
  NarrowGlyph glyph{};
  for (std::size_t row = 0; row < glyph.size(); ++row) {
    const std::optional<int> high = hex_digit(digits[2 * row]);
    const std::optional<int> low = hex_digit(digits[2 * row + 1]);
    if (!high || !low) return std::nullopt;
    glyph[row] = static_cast<std::uint8_t>(*high * 16 + *low);
  }
  return glyph;
}

}  // namespace

std::map<char32_t, NarrowGlyph> read_unifont_glyphs(std::string_view hex_text, const std::set<char32_t>& wanted) {
  std::map<char32_t, NarrowGlyph> found;
  std::size_t at = 0;
  while (at < hex_text.size() && found.size() < wanted.size()) {
    std::size_t end = hex_text.find('\n', at);
    if (end == std::string_view::npos) end = hex_text.size();
    std::string_view line = hex_text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::optional<char32_t> character = code_point(line.substr(0, colon));
    if (!character || !wanted.contains(*character) || found.contains(*character)) continue;
    if (const std::optional<NarrowGlyph> glyph = narrow_glyph(line.substr(colon + 1)))
      found.emplace(*character, *glyph);
  }
  return found;
}

}  // namespace orthix
