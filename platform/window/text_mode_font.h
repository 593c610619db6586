// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The 256 glyphs of code page 437 as the window draws them, 8 x 16 pixels
// each: taken from a VGA console font by the characters its Unicode table
// names, and from GNU Unifont for any the console font lacks. Lives the
// whole run once loaded.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "console/picture.h"
#include "console/text_units.h"
#include "platform/window/psf_font.h"
#include "platform/window/unifont_hex.h"

namespace orthix {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

struct TextModeFont {
  std::array<NarrowGlyph, 256> glyphs{};
  // Characters beyond the code page (text_units.h) drawn so far: a letter
  // from Unifont (or the code page's own) with its marks laid over it; '?'
  // for one neither font has.
  std::map<TextUnit, NarrowGlyph> beyond{};
};

// Where Debian puts the two fonts (console-setup-linux and unifont).
inline constexpr const char* kVgaFontPath = "/usr/share/consolefonts/Uni2-VGA16.psf.gz";
inline constexpr const char* kUnifontPath = "/usr/share/unifont/unifont.hex";

// The characters of the code page (blanks aside) that an 8 x 16 console
// font has no glyph for; all of them when it is not 8 x 16.
std::set<char32_t> characters_missing(const PsfFont& vga);

// The code page's glyphs from the console font and the fallback glyphs; one
// line naming a character neither has.
std::variant<TextModeFont, std::string> make_text_mode_font(const PsfFont& vga,
                                                            const std::map<char32_t, NarrowGlyph>& fallback);

// The glyphs of the picture's characters beyond the code page that the font
// has not drawn yet, made from Unifont (read only when there is one).
void add_beyond_glyphs(TextModeFont& font, const Picture& picture, const std::string& unifont_path = kUnifontPath);

// Both fonts read from their files (Unifont only when the console font
// lacks a character); one line saying what is missing or damaged.
std::variant<TextModeFont, std::string> load_text_mode_font(const std::string& vga_path = kVgaFontPath,
                                                            const std::string& unifont_path = kUnifontPath);

}  // namespace orthix
