// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The window's pure pieces: the PSF and Unifont readers on small fonts made
// here (and damaged ones), the code page's glyphs from Debian's fonts, the
// text-mode frame (the ninth column, the 40-column mode, the blink, the
// cursor), the letterbox, and what each key means.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "console/host.h"
#include "console/text_units.h"
#include "platform/window/compressed_file.h"
#include "platform/window/letterbox.h"
#include "platform/window/psf_font.h"
#include "platform/window/text_mode_font.h"
#include "platform/window/text_mode_frame.h"
#include "platform/window/unifont_hex.h"
#include "platform/window/window_keys.h"

namespace orthix {
namespace {

// Appends the lowest byte first, the order of the PSF2 header fields: 200 becomes C8 00 00 00.
std::string le32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A PSF2 font of two 8 x 2 glyphs: glyph 0 draws 'A' and 'B', glyph 1 draws 'é'.
std::string tiny_psf2() {
  std::string f = "\x72\xb5\x4a\x86";
  // After the four signature bytes come version 0, header size 32, flags 1 (a Unicode table
  // follows), 2 glyphs, 2 bytes a glyph, height 2 and width 8. That puts the glyph count at byte
  // 16 and the width at byte 28, the offsets the damaged fonts below overwrite.
  f += le32(0) + le32(32) + le32(1) + le32(2) + le32(2) + le32(2) + le32(8);
  // The length is given because the last byte is zero, which would otherwise end the string early.
  // Glyph 0 has the rows 80 and 01, glyph 1 the rows FF and 00.
  f += std::string("\x80\x01\xFF\x00", 4);
  // Each glyph's table entry ends with FF. Within an entry, FE starts a sequence of several
  // characters, so "xy" belongs to glyph 1 only as a pair. C3 A9 is the UTF-8 form of U+00E9.
  f += "AB\xFF\xC3\xA9\xFE"
       "xy\xFF";
  return f;
}

TEST(PsfFont, ReadsGlyphsAndTheUnicodeTable) {
  auto parsed = read_psf_font(tiny_psf2());
  // The message after << is evaluated only when the assertion fails, which is when the variant
  // holds the error string; on success std::get<std::string> would throw.
  ASSERT_TRUE(std::holds_alternative<PsfFont>(parsed)) << std::get<std::string>(parsed);
  const PsfFont& font = std::get<PsfFont>(parsed);
  EXPECT_EQ(font.width, 8);
  EXPECT_EQ(font.height, 2);
  EXPECT_EQ(font.glyph_of.at(U'A'), 0);
  EXPECT_EQ(font.glyph_of.at(U'B'), 0);
  EXPECT_EQ(font.glyph_of.at(U'é'), 1);
  EXPECT_EQ(font.glyph_of.count(U'x'), 0u) << "a sequence names no single character";
  // The arguments are glyph, x and y, with the top bit of a row as x = 0: the 80 in row 0 sets x
  // 0, and the 01 in row 1 sets x 7.
  EXPECT_TRUE(font.pixel(0, 0, 0));
  EXPECT_FALSE(font.pixel(0, 1, 0));
  EXPECT_TRUE(font.pixel(0, 7, 1));
  EXPECT_TRUE(font.pixel(1, 3, 0));
}

TEST(PsfFont, RefusesDamagedFontsInOneLine) {
  const std::string good = tiny_psf2();
  std::string huge = good;
  // A count of 2^30 with four bytes of glyphs behind it: the reader has to refuse the number
  // itself, as the expected message shows.
  huge.replace(16, 4, le32(1u << 30));
  std::string wide = good;
  wide.replace(28, 4, le32(200));
  // The cuts fall at chosen places: 20 bytes end inside the 32-byte header, and 33 leave one of
  // the four glyph bytes. The last row is a PSF1 header asking for 16 bytes a glyph, so its 256
  // glyphs need 4096 bytes and only three follow.
  const struct {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"", "not a PSF font (no PSF1 or PSF2 signature)"},
      {good.substr(0, 20), "the PSF2 header is cut short"},
      {good.substr(0, 33), "the font's glyphs are cut short"},
      {huge, "the PSF2 font says it has 1073741824 glyphs"},
      {wide, "the PSF2 glyphs are 200 x 2 pixels"},
      {std::string("\x36\x04\x00\x10", 4) + "abc", "the font's glyphs are cut short"},
  };
  for (const auto& c : cases) {
    auto parsed = read_psf_font(c.bytes);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.message;
    EXPECT_EQ(std::get<std::string>(parsed), c.message);
  }
}

TEST(PsfFont, ReadsAPsf1FontWithItsTable) {
  // A PSF1 header is four bytes: the signature, a mode whose bit 02 announces a Unicode table, and
  // the bytes per glyph, here 1. The glyph count is not stored; without the 512-glyph mode bit it
  // is 256, hence the loop.
  std::string f("\x36\x04\x02\x01", 4);
  for (int g = 0; g < 256; ++g) f += static_cast<char>(g);
  // PSF1 table entries are 16-bit little-endian code points ended by FFFF, so 91 25 reads as
  // U+2591. The table stops after two glyphs, and the font must still be accepted.
  f += std::string("\x41\x00\xFF\xFF", 4);  // glyph 0: 'A'
  f += std::string("\x91\x25\xFF\xFF", 4);  // glyph 1: U+2591
  auto parsed = read_psf_font(f);
  ASSERT_TRUE(std::holds_alternative<PsfFont>(parsed));
  EXPECT_EQ(std::get<PsfFont>(parsed).glyph_of.at(U'A'), 0);
  EXPECT_EQ(std::get<PsfFont>(parsed).glyph_of.at(U'\u2591'), 1);
}

TEST(UnifontHex, ReadsOnlyTheNarrowGlyphsAskedForAndSkipsDamagedLines) {
  const std::string hex =
      "0041:0000000018242442427E424242420000\n"
      "0042:00000000\n"                                                          // cut short
      "4E00:00000000000000000000000000000000000000000000000000000000000000FF\n"  // wide
      "263A:00007E81A58181BD9981817E00000000\r\n"
      "0043:0000000018242442427E4242424200ZZ\n";
  // All five characters are asked for, so the three that are missing were dropped because of what
  // their lines hold. The smiling face is kept although its line ends in a carriage return.
  const auto glyphs = read_unifont_glyphs(hex, {U'A', U'B', U'C', U'\u4E00', U'\u263A'});
  ASSERT_EQ(glyphs.size(), 2u);
  // Two hex digits make one pixel row, so index 4 is the fifth pair of digits of the line.
  EXPECT_EQ(glyphs.at(U'A')[4], 0x18);
  EXPECT_EQ(glyphs.at(U'\u263A')[2], 0x7E);
}

TEST(TextModeFont, DebiansFontsGiveEveryCodeOfThePage) {
  auto font = load_text_mode_font();
  ASSERT_TRUE(std::holds_alternative<TextModeFont>(font)) << std::get<std::string>(font);
  const TextModeFont& f = std::get<TextModeFont>(font);
  for (int code : {1, 65, 176, 186, 201, 219, 254}) {
    // Counts the rows that hold a pixel, so a single drawn row is enough to pass.
    int set = 0;
    for (std::uint8_t row : f.glyphs[static_cast<std::size_t>(code)]) set += row != 0;
    EXPECT_GT(set, 0) << "code " << code << " has pixels";
  }
  NarrowGlyph full{};
  full.fill(0xFF);
  EXPECT_EQ(f.glyphs[219], full) << "the full block fills its cell";
  auto missing = load_text_mode_font("/nonexistent/font.psf.gz");
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_EQ(std::get<std::string>(missing), "/nonexistent/font.psf.gz: No such file or directory");
}

TEST(TextModeFont, ALetterBeyondTheCodePageIsDrawnFromUnifontWithItsMarks) {
  auto loaded = load_text_mode_font();
  ASSERT_TRUE(std::holds_alternative<TextModeFont>(loaded)) << std::get<std::string>(loaded);
  // A copy that can be changed, since add_beyond_glyphs puts the new glyphs into the font it is
  // given.
  TextModeFont font = std::get<TextModeFont>(loaded);
  auto hex = read_maybe_gzipped(kUnifontPath, 64 << 20);
  ASSERT_TRUE(std::holds_alternative<std::string>(hex));
  const auto unifont = read_unifont_glyphs(std::get<std::string>(hex), {U'\u0142', U'\u0301', U'\u0436'});
  // The at() calls below throw on a missing key, so the test stops here unless all three glyphs
  // were found.
  ASSERT_EQ(unifont.size(), 3u);

  const TextUnit l_stroke = beyond_unit("\u0142");
  const TextUnit zhe = beyond_unit("\u0436");
  const TextUnit x_acute = beyond_unit("x\u0301");  // no one letter for it
  const TextUnit wide = beyond_unit("\u6F22");      // Unifont's glyph is 16 wide
  Picture p;
  const TextUnit units[] = {l_stroke, zhe, x_acute, wide};
  for (int i = 0; i < 4; ++i) {
    Cell c = Cell::make(kBeyondStandIn, 15, 1, false);
    c.beyond = units[i];
    p.cell(1, i + 1) = c;
  }
  // Has to run before the frame is drawn, because this is what fills font.beyond with glyphs for
  // the units in the picture.
  add_beyond_glyphs(font, p);
  EXPECT_EQ(font.beyond.at(l_stroke), unifont.at(U'\u0142'));
  EXPECT_EQ(font.beyond.at(zhe), unifont.at(U'\u0436'));
  // Letter and mark come from different fonts: the x from the code page's glyphs and the acute
  // from Unifont, laid over each other by an OR of each row.
  NarrowGlyph laid{};
  for (std::size_t y = 0; y < laid.size(); ++y)
    laid[y] = static_cast<std::uint8_t>(font.glyphs['x'][y] | unifont.at(U'\u0301')[y]);
  EXPECT_EQ(font.beyond.at(x_acute), laid);
  // A character too wide for one cell falls back to the question mark's glyph.
  EXPECT_EQ(font.beyond.at(wide), font.glyphs['?']);

  // The frame draws the letter's pixels in the cell, not the stand-in's.
  TextModeFrame frame;
  render_text_mode(p, font, BlinkPhases{}, frame);
  for (int y = 0; y < kGlyphHeight; ++y)
    for (int x = 0; x < kGlyphWidth; ++x) {
      // The letter is in the top left cell, so cell and frame coordinates agree. The leftmost
      // pixel is the top bit, which 0x80 >> x moves along.
      const bool set = (unifont.at(U'\u0142')[static_cast<std::size_t>(y)] & (0x80 >> x)) != 0;
      EXPECT_EQ(frame[static_cast<std::size_t>(y * kFrameWidth + x)], set ? 15 : 1) << x << "," << y;
    }
}

// A font whose every glyph is one column: the leftmost (bits) or the eighth.
TextModeFont column_font(std::uint8_t bits) {
  // Every row of every glyph gets the same bits, so a test may look at any pixel row of a cell.
  // 0x00 gives blank glyphs and 0xF0 glyphs with the left half filled.
  TextModeFont f;
  for (auto& g : f.glyphs) g.fill(bits);
  return f;
}

int pixel(const TextModeFrame& frame, int x, int y) { return frame[static_cast<std::size_t>(y * kFrameWidth + x)]; }

TEST(TextModeFrame, TheNinthColumnRepeatsTheEighthOnlyForTheLineDrawingCodes) {
  Picture p;
  p.cell(1, 1) = Cell::make(196, 15, 1, false);  // ─ joins
  p.cell(1, 2) = Cell::make(65, 15, 1, false);   // A does not
  p.cell(1, 3) = Cell::make(224, 15, 1, false);  // α does not
  TextModeFrame frame;
  // With cells nine pixels wide, the eighth and ninth columns are x 7 and 8 in the first cell, 16
  // and 17 in the second, and 25 and 26 in the third. Code 224 comes directly after the VGA's
  // repeating range, 192 to 223, so it catches an upper bound that is one too high.
  render_text_mode(p, column_font(0x01), BlinkPhases{}, frame);
  // Checked first because pixel() indexes the frame without a bounds check.
  ASSERT_EQ(frame.size(), static_cast<std::size_t>(kFrameWidth * kFrameHeight));
  EXPECT_EQ(pixel(frame, 7, 0), 15);
  EXPECT_EQ(pixel(frame, 8, 0), 15);
  EXPECT_EQ(pixel(frame, 16, 0), 15);
  EXPECT_EQ(pixel(frame, 17, 0), 1);
  EXPECT_EQ(pixel(frame, 26, 0), 1);
}

TEST(TextModeFrame, FortyColumnsDoubleEachPixelAcross) {
  Picture p;
  p.width = 40;
  p.cell(25, 40) = Cell::make(65, 14, 4, false);
  TextModeFrame frame;
  render_text_mode(p, column_font(0x80), BlinkPhases{}, frame);
  // The last cell of the last row. A cell is 18 pixels wide here, so it starts at x 702, y 384;
  // the glyph's one column covers 702 and 703, and the background begins at 704. The cell's far
  // corner is 719, 399, the last pixel of the frame.
  const int x0 = 39 * 18, y0 = 24 * 16;
  EXPECT_EQ(pixel(frame, x0, y0), 14);
  EXPECT_EQ(pixel(frame, x0 + 1, y0), 14);
  EXPECT_EQ(pixel(frame, x0 + 2, y0), 4);
  EXPECT_EQ(pixel(frame, 719, 399), 4);
}

TEST(TextModeFrame, BlinkingCharactersAndTheCursorFollowTheirPhases) {
  Picture p;
  p.cell(2, 2) = Cell::make(65, 14, 1, true);
  p.cursor_visible = true;
  p.cursor_row = 3;
  p.cursor_column = 3;  // shape 7-7: the underline, pixel rows 14 and 15
  TextModeFrame frame;
  // The phases are characters first, then cursor. The blank font leaves the cursor as the only
  // thing drawn in its cell, whose corner is at x 18, y 32. The extra 3 in x keeps clear of the
  // left column that the 0x80 font draws in the later frames.
  render_text_mode(p, column_font(0x00), BlinkPhases{true, true}, frame);
  EXPECT_EQ(pixel(frame, 18 + 3, 32 + 14), 7);
  EXPECT_EQ(pixel(frame, 18 + 3, 32 + 13), 0);
  render_text_mode(p, column_font(0x80), BlinkPhases{false, false}, frame);
  EXPECT_EQ(pixel(frame, 9, 16), 1) << "a blinking character off shows its background";
  EXPECT_EQ(pixel(frame, 18 + 3, 32 + 14), 0);
  render_text_mode(p, column_font(0x80), BlinkPhases{true, false}, frame);
  EXPECT_EQ(pixel(frame, 9, 16), 14);
  // The VGA's rates: the cursor every 8 frames of 70 Hz, characters every 16.
  EXPECT_EQ(blink_phases_at(0.0), (BlinkPhases{true, true}));
  // Frame 9 is in the cursor's second span of 8 (off) and the characters' first span of 16 (on).
  // Frame 17 is in the cursor's third span (on) and the characters' second (off). Both lie one
  // frame past a change, clear of rounding at the boundary.
  EXPECT_EQ(blink_phases_at(9.0 / 70), (BlinkPhases{true, false}));
  EXPECT_EQ(blink_phases_at(17.0 / 70), (BlinkPhases{false, true}));
  // The result is a moment on the same clock as the argument, not a delay: from 0.01 s the answer
  // is 8/70, with nothing subtracted. With the cursor hidden, only the characters' slower change
  // at 16/70 is left.
  EXPECT_NEAR(next_blink_change(p, 0.01), 8.0 / 70, 1e-12);
  p.cursor_visible = false;
  EXPECT_NEAR(next_blink_change(p, 0.01), 16.0 / 70, 1e-12);
  p.cell(2, 2) = Cell::make(65, 14, 1, false);
  EXPECT_EQ(next_blink_change(p, 0.01), kForever) << "nothing blinks: no wake-up";
}

// A blink phase drawn in place over any other equals the frame drawn whole
// in it, and names the rows of the cells it drew again: the blinking ones'
// and the cursor's, nothing else.
TEST(TextModeFrame, ABlinkPhaseRedrawnInPlaceEqualsTheWholeFrame) {
  // A full row of steady cells above the blinking ones shows that the redraw neither touches nor
  // reports them.
  Picture p;
  for (int column = 1; column <= 80; ++column) p.cell(1, column) = Cell::make(65, 7, 1, false);
  p.cell(5, 10) = Cell::make(66, 14, 1, true);
  p.cell(7, 70) = Cell::make(67, 12, 0, true);
  p.cursor_visible = true;
  p.cursor_row = 9;
  p.cursor_column = 4;
  const TextModeFont font = column_font(0xF0);
  const BlinkPhases all[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  // All sixteen pairs are tried, including a phase over itself, and the rows reported must be the
  // same for each.
  for (const BlinkPhases from : all) {
    for (const BlinkPhases to : all) {
      TextModeFrame frame, whole;
      render_text_mode(p, font, from, frame);
      const PixelRows rows = redraw_blinking(p, font, to, frame);
      render_text_mode(p, font, to, whole);
      EXPECT_EQ(frame, whole) << from.characters_on << from.cursor_on << " to " << to.characters_on << to.cursor_on;
      // Both ends of a PixelRows are inclusive. One band runs from the first blinking row to the
      // cursor's, pixel rows 64 to 143, so it also spans the steady rows 6 and 8.
      EXPECT_EQ(rows, (PixelRows{4 * 16, 9 * 16 - 1})) << "rows 5 to 9 of the picture";
      // Outside the columns named, nothing changed either.
      const PixelRows across = blinking_columns(p);
      ASSERT_EQ(across, (PixelRows{3 * 9, 70 * 9 - 1})) << "columns 4 to 70 of the picture";
      // The starting phase has to be drawn again, because the redraw has already turned frame into
      // the target phase.
      TextModeFrame other;
      render_text_mode(p, font, from, other);
      for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 720; ++x) {
          if (x >= across.first && x <= across.last) continue;
          const auto at = static_cast<std::size_t>(y * 720 + x);
          ASSERT_EQ(other[at], whole[at]) << "pixel " << x << ", " << y;
        }
      }
    }
  }
  // At 40 columns the blinking cell in column 70 is outside the picture and no longer counts. The
  // span then runs from the cursor's column 4 to column 10, x 54 to 179.
  p.width = 40;
  EXPECT_EQ(blinking_columns(p), (PixelRows{3 * 18, 10 * 18 - 1})) << "40 columns: each cell twice as wide";
  p.cursor_visible = false;
  p.cell(5, 10) = Cell::make(66, 14, 1, false);
  p.cell(7, 70) = Cell::make(67, 12, 0, false);
  TextModeFrame frame;
  render_text_mode(p, font, BlinkPhases{}, frame);
  const TextModeFrame before = frame;
  // Even with both phases off, steady characters must keep their pixels, and the empty result says
  // there is nothing to show again.
  EXPECT_TRUE(redraw_blinking(p, font, BlinkPhases{false, false}, frame).empty()) << "nothing blinks";
  EXPECT_TRUE(blinking_columns(p).empty()) << "nothing blinks";
  EXPECT_EQ(frame, before);
}

// Scaling some rows only gives those rows of the whole scaling and leaves
// the rest; the rows shown by a band of the picture are all that show it.
TEST(Letterbox, SomeRowsScaledAloneAreThoseOfTheWholePicture) {
  std::vector<std::uint8_t> picture(720 * 400);
  // The i / 720 term makes neighbouring rows differ. Without it they would be identical, since 720
  // * 7 = 5040 is a multiple of 16, and a row scaled from the wrong source would go unnoticed.
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>((i * 7 + i / 720) % 16);
  // The first two sizes stretch the 400 rows, so some are repeated; the third squeezes them into
  // 375, so some are left out.
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{720, 540}, {1440, 1080}, {500, 375}}) {
    const std::vector<std::uint8_t> whole = scale_nearest(picture, 720, 400, width, height);
    // The pixel rows of the fifth text row. At a height of 540 they are shown by rows 86 to 107.
    const PixelRows band{64, 79};
    const PixelRows rows = scaled_rows(band, 400, height);
    ASSERT_FALSE(rows.empty());
    // Colours run from 0 to 15, so 99 marks a pixel that the scaling never wrote.
    std::vector<std::uint8_t> some(whole.size(), 99);
    scale_nearest_rows(picture, 720, 400, width, height, rows, some);
    for (int y = 0; y < height; ++y) {
      // The source row under the middle of target row y, in whole numbers. At height 540, row 85
      // gives 68400 / 1080 = 63, just above the band, and row 86 gives 69200 / 1080 = 64, its
      // first row.
      const int source = static_cast<int>((2LL * y + 1) * 400 / (2LL * height));
      const bool in_band = source >= band.first && source <= band.last;
      EXPECT_EQ(y >= rows.first && y <= rows.last, in_band) << width << " x " << height << ", row " << y;
      const auto row = [&](const std::vector<std::uint8_t>& v) {
        return std::vector<std::uint8_t>(v.begin() + y * width, v.begin() + (y + 1) * width);
      };
      if (in_band) {
        EXPECT_EQ(row(some), row(whole)) << "row " << y;
      } else {
        EXPECT_EQ(row(some), std::vector<std::uint8_t>(static_cast<std::size_t>(width), 99)) << "row " << y;
      }
    }
  }
  EXPECT_TRUE(scaled_rows(PixelRows{}, 400, 540).empty());
}

// A rectangle scaled alone is that rectangle of the whole scaling, and the
// columns beside it are left as they are.
TEST(Letterbox, SomeColumnsOfSomeRowsScaledAloneAreThoseOfTheWholePicture) {
  std::vector<std::uint8_t> picture(720 * 400);
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>((i * 5 + i / 720) % 16);
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{720, 540}, {1440, 1080}, {500, 375}}) {
    const std::vector<std::uint8_t> whole = scale_nearest(picture, 720, 400, width, height);
    const PixelRows rows = scaled_rows(PixelRows{64, 79}, 400, height);
    // The same mapping serves for columns when given widths. 27 to 629 is the blinking span from
    // the frame test above; at width 1440 it becomes 54 to 1259.
    const PixelRows across = scaled_rows(PixelRows{27, 629}, 720, width);
    ASSERT_FALSE(across.empty());
    std::vector<std::uint8_t> some(whole.size(), 99);
    // The last argument limits the columns; the test before leaves it out and gets rows of full
    // width.
    scale_nearest_rows(picture, 720, 400, width, height, rows, some, across);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const auto at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        const bool inside = y >= rows.first && y <= rows.last && x >= across.first && x <= across.last;
        ASSERT_EQ(some[at], inside ? whole[at] : 99) << width << " x " << height << " at " << x << ", " << y;
      }
    }
  }
}

TEST(Letterbox, TheLargestCentredFourToThreeRectangle) {
  const struct {
    int width, height;
    PixelRect rect;
  } cases[] = {
      {720, 540, {0, 0, 720, 540}},     {1024, 768, {0, 0, 1024, 768}}, {1920, 1080, {240, 0, 1440, 1080}},
      {1000, 600, {140, 30, 720, 540}}, {500, 700, {0, 162, 500, 375}}, {0, 100, {0, 0, 0, 0}},
  };
  // Rectangles are left, top, width, height, and an odd remainder rounds down: 700 - 375 = 325
  // leaves 162 above. At 1000 x 600 the expected picture keeps its own 720 columns, with 140 free
  // at each side and 30 above and below, although 800 x 600 would fit. A window of no width gives
  // an empty rectangle.
  for (const auto& c : cases) EXPECT_EQ(letterbox(c.width, c.height), c.rect) << c.width << " x " << c.height;
  const std::vector<std::uint8_t> picture = {1, 2, 3, 4};  // 2 x 2
  // Three rows from two: the middle of the second target row falls exactly on the boundary, 3 * 2
  // / 6 = 1, and takes the lower source row, so that row appears twice.
  EXPECT_EQ(scale_nearest(picture, 2, 2, 4, 3), (std::vector<std::uint8_t>{1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
}

TEST(WindowKeys, EachKeyGivesThePcsCode) {
  const auto key = [](WindowKey k, char32_t c = 0, bool shift = false, bool ctrl = false, bool alt = false) {
    return key_meaning(WindowKeyDown{k, c, shift, ctrl, alt});
  };
  // A KeyMeaning holds the key press, then the full-screen flag that only F11 and Alt+Enter set
  // here, then drop. One made with no arguments stands for a key without a meaning.
  const auto pressed = [](KeyPress k, bool drop = false) { return KeyMeaning{k, false, drop}; };
  const struct {
    KeyMeaning got, expected;
    const char* name;
  } cases[] = {
      {key(WindowKey::enter), pressed(KeyPress::character(13)), "Enter"},
      {key(WindowKey::enter, 0, false, false, true), KeyMeaning{std::nullopt, true, true}, "Alt+Enter"},
      {key(WindowKey::f11), KeyMeaning{std::nullopt, true, true}, "F11"},
      {key(WindowKey::tab, 0, true), pressed(KeyPress::special(scan::shift_tab)), "Shift-Tab"},
      {key(WindowKey::backspace), pressed(KeyPress::character(8)), "Backspace"},
      {key(WindowKey::escape), pressed(KeyPress::character(27)), "Esc"},
      {key(WindowKey::up), pressed(KeyPress::special(scan::up)), "Up"},
      {key(WindowKey::left, 0, false, true), pressed(KeyPress::special(scan::ctrl_left)), "Ctrl-Left"},
      {key(WindowKey::end, 0, false, true), pressed(KeyPress::special(scan::ctrl_end)), "Ctrl-End"},
      {key(WindowKey::up, 0, false, true), KeyMeaning{}, "Ctrl-Up has no PC code"},
      {key(WindowKey::del), pressed(KeyPress::special(scan::del)), "Del"},
      {key(WindowKey::f5), pressed(KeyPress::special(scan::f5)), "F5"},
      {key(WindowKey::f12), pressed(KeyPress::special(scan::f12)), "F12"},
      {key(WindowKey::f5, 0, true), KeyMeaning{}, "Shift-F5"},
      {key(WindowKey::character, U'c', false, true), pressed(KeyPress::character(3), true), "Ctrl-C: the Break"},
      {key(WindowKey::character, U'x', false, false, true), pressed(KeyPress::special(45), true), "Alt-X"},
      {key(WindowKey::character, U'1', false, false, true), pressed(KeyPress::special(120), true), "Alt-1"},
      {key(WindowKey::character, U'a'), KeyMeaning{}, "a letter comes as text"},
  };
  // Each case compares the whole KeyMeaning, so a right code with a wrong flag fails too.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

}  // namespace
}  // namespace orthix
