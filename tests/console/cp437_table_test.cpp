// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The code-page-437 table: the glyphs the PC shows and the characters of the
// upper half that stand for codes.
#include "console/cp437_table.h"

#include <gtest/gtest.h>

#include <set>

namespace orthix {
namespace {

TEST(Cp437Table, KnownCodes) {
  // clang-format off
  const std::pair<int, char32_t> known[] = {
      {0, U' '},   {32, U' '},  {255, U' '},  {1, U'☺'},   {24, U'↑'},   {25, U'↓'},  {127, U'⌂'},
      {65, U'A'},  {130, U'é'}, {176, U'░'},  {179, U'│'}, {205, U'═'},  {214, U'╓'}, {219, U'█'},
      {225, U'ß'}, {254, U'■'}, {236, U'∞'},
  };
  // clang-format on
  for (const auto& [code, glyph] : known) {
    EXPECT_EQ(cp437_glyph(static_cast<std::uint8_t>(code)), glyph) << code;
  }
}

TEST(Cp437Table, EveryVisibleCodeHasItsOwnGlyph) {
  std::set<char32_t> seen;
  for (int code = 1; code < 255; ++code) {
    if (code == 32) continue;
    EXPECT_TRUE(seen.insert(cp437_glyph(static_cast<std::uint8_t>(code))).second) << code;
  }
}

TEST(Cp437Table, CharactersOfTheUpperHalfGiveTheirCodes) {
  for (int code = 128; code < 255; ++code) {
    EXPECT_EQ(cp437_code_for(cp437_glyph(static_cast<std::uint8_t>(code))), code);
  }
  EXPECT_EQ(cp437_code_for(U'\u00A0'), 255);
  EXPECT_EQ(cp437_code_for(U'€'), std::nullopt);
  EXPECT_EQ(cp437_code_for(U'☺'), std::nullopt);  // a control code is not typed through its glyph
  EXPECT_EQ(cp437_code_for(U'A'), std::nullopt);  // ASCII never comes this way
}

TEST(Cp437Table, LookAlikesGiveTheCodeTheyAreDrawnWith) {
  const std::pair<char32_t, int> look_alikes[] = {{U'\u03B2', 225}, {U'\u2126', 234}, {U'\u03BC', 230}};
  for (const auto& [character, code] : look_alikes) {
    EXPECT_EQ(cp437_code_for(character), code) << static_cast<unsigned>(character);
  }
}

}  // namespace
}  // namespace orthix
