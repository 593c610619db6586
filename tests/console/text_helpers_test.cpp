// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Rounding, reading typed numbers, and the case helpers.
#include "console/text_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orthix {
namespace {

// Checks the number and letter helpers against tables of inputs and expected results. parse_number
// turns typed text into a double and round_half_even brings a double into the range -32768 to
// 32767; the two are also tested chained, since an infinite parse result must end at a limit of
// that range. The case helpers are run over all 256 byte values.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbourAndLargeValuesSaturate) {
  // clang-format off
  struct Case { double x; int expected; };
  const Case cases[] = {
      {2.5, 2},      {3.5, 4},       {-2.5, -2},    {751.5, 752},   {124.5, 124},  {17.5, 18},
      {16.5, 16},    {0.4, 0},       {0.5, 0},      {1.5, 2},       {100.5, 100},  {-0.6, -1},
      {2.4999, 2},   {2.5001, 3},    {32767.0, 32767}, {32767.4, 32767}, {32767.5, 32767},
      {-32768.0, -32768}, {-32768.5, -32768}, {-32769, -32768}, {1e9, 32767}, {-1e9, -32768},
      {INFINITY, 32767}, {-INFINITY, -32768}, {NAN, 0},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(round_half_even(c.x), c.expected) << c.x;
}

TEST(RoundHalfEven, SinglePrecisionCentringColumns) {
  // 20 - length / 2 in single precision for the word lengths of the list.
  const int expected[] = {0, 0, 0, 18, 18, 18, 17, 16, 16, 16, 15, 14, 14, 14};
  // The table is indexed by length, so its first three zeros are padding that is never read.
  // Length 7 gives 16.5 and goes down to 16, while length 9 gives 15.5 and goes up to 16.
  for (int length = 3; length <= 13; ++length)
    EXPECT_EQ(round_half_even(20.0f - static_cast<float>(length) / 2.0f), expected[length]) << length;
}

TEST(ParseNumber, Grammar) {
  // clang-format off
  struct Case { std::string text; double expected; };
  // Blanks and line ends are skipped even between digits, and reading stops at the first character
  // that does not fit, keeping what came before. An exponent without digits is ignored.
  // Hexadecimal values are signed 16-bit, so &HFFFF is -1; & with or without O is octal, so &17 is
  // 8 + 7 = 15 and &18 stops after the 1.
  const Case cases[] = {
      {"", 0},
      {std::string(1, '\0'), 0},
      {"abc", 0},
      {"2.5", 2.5},
      {"1 2", 12},
      {"1 0 0", 100},
      {" \t 42", 42},
      {"-3", -3},
      {"- 3", -3},
      {"+7", 7},
      {"12abc", 12},
      {"0.4", 0.4},
      {".5", 0.5},
      {"5.", 5},
      {"1E3", 1000},
      {"1e3", 1000},
      {"2D2", 200},
      {"1.5E-1", 0.15},
      {"1E", 1},
      {"1E+", 1},
      {"E5", 0},
      {"3,4", 3},
      {"1\r2\n3", 123},
      {"&H1F", 31},
      {"&hff", 255},
      {"&HFFFF", -1},
      {"&O17", 15},
      {"&17", 15},
      {"&18", 1},
      {"&", 0},
      {"&Hg", 0},
      {"--5", 0},
      {"1.2.3", 1.2},
      {"100.5", 100.5},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(parse_number(c.text), c.expected) << "'" << c.text << "'";
}

TEST(ParseNumber, NumbersTooLargeToHoldAreInfiniteOfTheirSign) {
  EXPECT_TRUE(std::isinf(parse_number("1E999")));
  EXPECT_GT(parse_number("1E999"), 0);
  EXPECT_LT(parse_number("-1E999"), 0);
  EXPECT_EQ(parse_number("1E-999"), 0.0);
  // One more than &HFFFF: too wide for 16 bits, so it becomes infinite and does not wrap round to
  // 0.
  EXPECT_TRUE(std::isinf(parse_number("&H10000")));
  EXPECT_EQ(round_half_even(parse_number(std::string(400, '9'))), 32767);
  EXPECT_EQ(round_half_even(parse_number("-1E999")), -32768);
}

TEST(ParseNumber, ReadsOnlyTheFirst128CharactersAfterLeadingBlanks) {
  const std::string digits = std::string(127, '0') + "12";  // the 2 is the 129th character
  // The 1 is the 128th character and still counts, the 2 is dropped. If the three blanks counted
  // too, the 1 would be lost and the result would be 0.
  EXPECT_EQ(parse_number("   " + digits), 1.0);
}

TEST(FormatNumber, SignPlaceDigitsAndTrailingBlank) {
  EXPECT_EQ(format_number(7), " 7 ");
  EXPECT_EQ(format_number(-5), "-5 ");
  EXPECT_EQ(format_number(0), " 0 ");
  EXPECT_EQ(format_number(-32768), "-32768 ");
}

TEST(CaseHelpers, OnlyAsciiLettersChange) {
  // Byte i stands at index i, including NUL and the values from 128 up, so the loop below can
  // compare by position.
  const std::string all = [] {
    std::string s;
    for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
    return s;
  }();
  const std::string upper = to_upper(all), lower = to_lower(all);
  for (int i = 0; i < 256; ++i) {
    // Plain char may be signed; without the cast, bytes from 128 up would turn into negative
    // numbers.
    const auto c = static_cast<unsigned char>(all[static_cast<std::size_t>(i)]);
    EXPECT_EQ(static_cast<unsigned char>(upper[static_cast<std::size_t>(i)]), (c >= 'a' && c <= 'z') ? c - 32 : c);
    EXPECT_EQ(static_cast<unsigned char>(lower[static_cast<std::size_t>(i)]), (c >= 'A' && c <= 'Z') ? c + 32 : c);
  }
  EXPECT_EQ(to_lower("ZePPelin"), "zeppelin");
}

}  // namespace
}  // namespace orthix
