// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// PSF1: a 4-byte header (magic 36 04, mode, glyph height), 256 or 512 glyphs
// 8 pixels wide, then, when the mode says so, the Unicode table as 16-bit
// little-endian values. PSF2: a 32-byte header of little-endian words, the
// glyphs, then the table in UTF-8. In both tables each glyph's entry is a
// list of characters, then optional multi-character sequences (ignored
// here), closed by a terminator.
#include "platform/window/psf_font.h"

#include <cstddef>
#include <optional>

#include "console/utf8.h"

namespace orthix {
namespace {

constexpr std::size_t kPsf1Header = 4;
constexpr std::uint8_t kPsf1Has512 = 0x01;
constexpr std::uint8_t kPsf1HasTable = 0x02;
constexpr std::uint8_t kPsf1HasSequences = 0x04;
// 0xFFFF and 0xFFFE are Unicode noncharacters, so neither marker can be mistaken for a character a
// glyph draws.
constexpr std::uint16_t kPsf1Separator = 0xFFFF;
constexpr std::uint16_t kPsf1StartSequence = 0xFFFE;

constexpr std::size_t kPsf2MinHeader = 32;
constexpr std::uint32_t kPsf2HasTable = 0x01;
// Neither 0xFF nor 0xFE ever occurs in UTF-8, so the table reader can test for them before it
// decodes anything.
constexpr unsigned char kPsf2Separator = 0xFF;
constexpr unsigned char kPsf2StartSequence = 0xFE;

// Far beyond any console font (Unifont-sized ones have 65,536 glyphs); a
// header asking for more is damaged.
constexpr std::uint32_t kMostGlyphs = 1u << 17;

// Puts the low byte first whatever the machine's own order: 20 00 00 00 gives 32. There is no
// bounds check; the caller must have at + 4 bytes. read_psf2 ensures this by checking for 32 bytes
// first, as its last word starts at 28.
std::uint32_t word_at(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

void add_character(PsfFont& font, char32_t character, int glyph) {
  // The first glyph named for a character wins, as the console takes it.
  font.glyph_of.emplace(character, glyph);
}

// Walks the table two bytes at a time, counting separators to know which glyph an entry belongs
// to. It stops at glyph_count, so no character maps to a glyph without a bitmap. A table that ends
// early keeps what was mapped so far, and an odd last byte is ignored.
void read_psf1_table(std::string_view table, PsfFont& font) {
  int glyph = 0;
  bool in_sequences = false;
  for (std::size_t i = 0; i + 1 < table.size() && glyph < font.glyph_count; i += 2) {
    const auto value = static_cast<std::uint16_t>(static_cast<unsigned char>(table[i]) |
                                                  (static_cast<unsigned char>(table[i + 1]) << 8));
    if (value == kPsf1Separator) {
      ++glyph;
      in_sequences = false;
    } else if (value == kPsf1StartSequence) {
      in_sequences = true;
    } else if (!in_sequences) {
      add_character(font, value, glyph);
    }
  }
}

void read_psf2_table(std::string_view table, PsfFont& font) {
  int glyph = 0;
  bool in_sequences = false;
  std::size_t i = 0;
  // As in PSF1, the glyph bound keeps surplus entries from naming glyphs the font lacks.
  while (i < table.size() && glyph < font.glyph_count) {
    const auto byte = static_cast<unsigned char>(table[i]);
    if (byte == kPsf2Separator) {
      ++glyph;
      in_sequences = false;
      ++i;
      continue;
    }
    if (byte == kPsf2StartSequence) {
      in_sequences = true;
      ++i;
      continue;
    }
    const Utf8Sequence s = decode_utf8(table.substr(i));
    // A length of 0 would leave i where it is and loop forever, so the table ends here. A
    // malformed sequence with a length is only stepped over.
    if (s.length == 0) break;
    if (s.status == Utf8Sequence::Status::complete && !in_sequences) add_character(font, s.character, glyph);
    i += s.length;
  }
}

// Copies the bitmaps out, or returns the reason it cannot. Testing from against the size first
// keeps the subtraction from wrapping below zero. Once this succeeds, from plus the bitmap size
// lies within bytes, so the callers' substr for the table cannot throw.
std::optional<std::string> take_glyphs(std::string_view bytes, std::size_t from, PsfFont& font) {
  const std::size_t size = static_cast<std::size_t>(font.glyph_count) * static_cast<std::size_t>(font.height) *
                           static_cast<std::size_t>(font.bytes_per_row());
  if (from > bytes.size() || bytes.size() - from < size) return "the font's glyphs are cut short";
  font.bitmaps.assign(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                      bytes.begin() + static_cast<std::ptrdiff_t>(from + size));
  return std::nullopt;
}

std::variant<PsfFont, std::string> read_psf1(std::string_view bytes) {
  if (bytes.size() < kPsf1Header) return std::string("the PSF1 header is cut short");
  const auto mode = static_cast<unsigned char>(bytes[2]);
  PsfFont font;
  font.width = 8;
  font.height = static_cast<unsigned char>(bytes[3]);
  // With 256 glyphs of height 16 the bitmaps take 4096 bytes, so the table starts at byte 4100.
  font.glyph_count = (mode & kPsf1Has512) != 0 ? 512 : 256;
  if (font.height == 0) return std::string("the PSF1 font has glyphs of no height");
  if (auto problem = take_glyphs(bytes, kPsf1Header, font)) return *problem;
  if ((mode & (kPsf1HasTable | kPsf1HasSequences)) != 0)
    read_psf1_table(bytes.substr(kPsf1Header + font.bitmaps.size()), font);
  return font;
}

std::variant<PsfFont, std::string> read_psf2(std::string_view bytes) {
  if (bytes.size() < kPsf2MinHeader) return std::string("the PSF2 header is cut short");
  // The glyphs start at this offset, not at 32, so a longer header is skipped whole.
  const std::uint32_t header_size = word_at(bytes, 8);
  const std::uint32_t flags = word_at(bytes, 12);
  const std::uint32_t count = word_at(bytes, 16);
  const std::uint32_t glyph_size = word_at(bytes, 20);
  const std::uint32_t height = word_at(bytes, 24);
  const std::uint32_t width = word_at(bytes, 28);
  if (header_size < kPsf2MinHeader) return std::string("the PSF2 header is shorter than its fields");
  // These limits come before the casts to int and the size products, which therefore cannot
  // overflow.
  if (width == 0 || width > 32 || height == 0 || height > 64)
    return "the PSF2 glyphs are " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (count == 0 || count > kMostGlyphs) return "the PSF2 font says it has " + std::to_string(count) + " glyphs";
  PsfFont font;
  font.width = static_cast<int>(width);
  font.height = static_cast<int>(height);
  font.glyph_count = static_cast<int>(count);
  // A 12 x 24 glyph has 2 bytes a row, so its size must be 48.
  if (glyph_size != height * static_cast<std::uint32_t>(font.bytes_per_row()))
    return std::string("the PSF2 glyph size does not fit its width and height");
  if (auto problem = take_glyphs(bytes, header_size, font)) return *problem;
  if ((flags & kPsf2HasTable) != 0) read_psf2_table(bytes.substr(header_size + font.bitmaps.size()), font);
  return font;
}

}  // namespace

// For a 12 x 24 font, glyph 2 at (9, 3) is row 2 * 24 + 3 = 51, starting at byte 102; x / 8 moves
// to byte 103 and the mask is 0x80 >> 1 = 0x40. Nothing is range-checked here.
bool PsfFont::pixel(int glyph, int x, int y) const {
  const std::size_t row = (static_cast<std::size_t>(glyph) * static_cast<std::size_t>(height) +
                           static_cast<std::size_t>(y)) *
                          static_cast<std::size_t>(bytes_per_row());
  const auto byte = bitmaps[row + static_cast<std::size_t>(x / 8)];
  return (byte & (0x80 >> (x % 8))) != 0;
}

// Picks the reader by signature, checking the length before touching the bytes, so empty input
// gets the refusal. The string alternative of the result is always the reason for failure.
std::variant<PsfFont, std::string> read_psf_font(std::string_view bytes) {
  if (bytes.size() >= 2 && bytes[0] == '\x36' && bytes[1] == '\x04') return read_psf1(bytes);
  if (bytes.size() >= 4 && bytes.substr(0, 4) == "\x72\xb5\x4a\x86") return read_psf2(bytes);
  return std::string("not a PSF font (no PSF1 or PSF2 signature)");
}

}  // namespace orthix
