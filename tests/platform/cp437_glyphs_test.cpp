// The code-page-437 table: the glyphs the PC shows and the typed characters
// that stand for codes.
#include "platform/cp437_glyphs.h"

#include <gtest/gtest.h>

#include <set>

namespace orthix {
namespace {

TEST(Cp437Glyphs, KnownCodes) {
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

// Codes 0, 32 and 255 stay out because all three show a blank. The other 253 must differ: insert
// reports false for a glyph already in the set, and the code printed is the later of the pair.
TEST(Cp437Glyphs, EveryVisibleCodeHasItsOwnGlyph) {
  std::set<char32_t> seen;
  for (int code = 1; code < 255; ++code) {
    if (code == 32) continue;
    EXPECT_TRUE(seen.insert(cp437_glyph(static_cast<std::uint8_t>(code))).second) << code;
  }
}

TEST(Cp437Glyphs, TypedCharactersOfTheUpperHalfGiveTheirCodes) {
  for (int code = 128; code < 255; ++code) {
    EXPECT_EQ(cp437_code_for(cp437_glyph(static_cast<std::uint8_t>(code))), code);
  }
  // 255 is tested apart from the loop: its glyph is the plain space, which could not lead back to
  // it, so the no-break space stands for it.
  EXPECT_EQ(cp437_code_for(U'\u00A0'), 255);
  EXPECT_EQ(cp437_code_for(U'€'), std::nullopt);
  EXPECT_EQ(cp437_code_for(U'☺'), std::nullopt);  // a control code is not typed through its glyph
  EXPECT_EQ(cp437_code_for(U'A'), std::nullopt);  // ASCII never comes this way
}

// One code drawn over two cells: the right half carries on whatever line leaves the glyph to the
// right, and is blank where none does. So 201 gives ╔ then ═, 214 gives ╓ with a single ─, and 191
// gives ┐ then a space. The half blocks 221 and 222 become one full cell beside an empty one.
TEST(Cp437Glyphs, DoubledCellsKeepBarsAndFramesUnbroken) {
  struct Halves {
    int code;
    char32_t left;
    char32_t right;
  };
  const Halves halves[] = {
      {219, U'█', U'█'}, {177, U'▒', U'▒'}, {196, U'─', U'─'}, {205, U'═', U'═'}, {218, U'┌', U'─'},
      {214, U'╓', U'─'}, {201, U'╔', U'═'}, {191, U'┐', U' '}, {186, U'║', U' '}, {221, U'█', U' '},
      {222, U' ', U'█'}, {65, U'A', U' '},  {254, U'■', U' '},
  };
  for (const Halves& h : halves) {
    EXPECT_EQ(cp437_left_half(static_cast<std::uint8_t>(h.code)), h.left) << h.code;
    EXPECT_EQ(cp437_right_half(static_cast<std::uint8_t>(h.code)), h.right) << h.code;
  }
}

}  // namespace
}  // namespace orthix
