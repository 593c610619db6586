// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A doubled 40-column cell's two terminal columns: bars and frames unbroken.
#include "platform/terminal/model/cp437_glyphs.h"

#include <gtest/gtest.h>

namespace orthix {
namespace {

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
