// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// UTF-8 line drawing to code-page-437 bytes: the strokes and shade the fixed
// screens draw with, ASCII kept, anything else shown as '?'.
#include "screens/line_drawing.h"

#include <gtest/gtest.h>

#include <string>

namespace orthix {
namespace {

TEST(LineDrawing, TheFixedScreensStrokesBecomeTheirCodes) {
  const std::pair<const char*, int> strokes[] = {
      {"╢", 182}, {"╖", 183}, {"║", 186}, {"╜", 189}, {"─", 196}, {"╟", 199},
      {"╨", 208}, {"╥", 210}, {"╙", 211}, {"╓", 214}, {"═", 205}, {"▓", 178},
  };
  for (const auto& [utf8, code] : strokes) {
    EXPECT_EQ(to_code_page(utf8), std::string(1, static_cast<char>(code))) << utf8;
  }
}

TEST(LineDrawing, AsciiStaysAndEverythingElseIsAQuestionMark) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"", ""},
      {"Press Any Key. . . ", "Press Any Key. . . "},
      {" ║ab║ ",
       " \xBA"
       "ab\xBA "},
      {"€", "?"},            // outside the code page
      {"☺", "?"},            // a control code's symbol is not drawn from text
      {"\xE2\x95", "??"},    // cut short: each byte on its own
      {"\x80x", "?x"},       // a stray continuation byte
      {"\xE2x║", "?x\xBA"},  // a broken sequence, then a whole one
  };
  for (const Case& c : cases) EXPECT_EQ(to_code_page(c.utf8), c.bytes) << c.utf8;
}

}  // namespace
}  // namespace orthix
