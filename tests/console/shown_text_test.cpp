// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The one rule for printing outside text: what a terminal would act on is
// shown as \xHH, valid text is kept as it is, a long text shortened in the
// middle with an ellipsis.
#include "console/shown_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace orthix {
namespace {

struct ShownCase {
  const char* label;
  std::string outside;
  std::string shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.label; }

class ShownText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, ShowsWhatATerminalWouldActOnAsItsBytes) {
  EXPECT_EQ(shown_text(GetParam().outside), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShownText,
    ::testing::Values(ShownCase{"plain", "week3.txt", "week3.txt"},
                      ShownCase{"accents kept",
                                "na\xC3\xAFve \xE2\x80\x94 Stra\xC3\x9F"
                                "e",
                                "na\xC3\xAFve \xE2\x80\x94 Stra\xC3\x9F"
                                "e"},
                      ShownCase{"title sequence", "x\x1B]0;PWNED\x07.txt", "x\\x1B]0;PWNED\\x07.txt"},
                      ShownCase{"colour", "\x1B[31mred", "\\x1B[31mred"}, ShownCase{"CR LF", "a\r\nb", "a\\x0D\\x0Ab"},
                      ShownCase{"tab and delete", "a\tb\x7F", "a\\x09b\\x7F"},
                      ShownCase{"C1 control sequence introducer",
                                "a\xC2\x9B"
                                "2J",
                                "a\\xC2\\x9B2J"},
                      ShownCase{"not UTF-8", "caf\xE9", "caf\\xE9"},
                      ShownCase{"cut short", "ab\xE2\x80", "ab\\xE2\\x80"},
                      ShownCase{"line separator",
                                "a\xE2\x80\xA8"
                                "b",
                                "a\\xE2\\x80\\xA8b"},
                      ShownCase{"right-to-left override",
                                "txt.\xE2\x80\xAE"
                                "exe",
                                "txt.\\xE2\\x80\\xAEexe"},
                      ShownCase{"a NUL", std::string("a\0b", 3), "a\\x00b"}),
    [](const auto& param_info) {
      std::string name;
      for (const char c : std::string(param_info.param.label))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Characters as they are shown: an escape counts its four.
std::size_t characters(const std::string& shown) {
  std::size_t n = 0;
  for (const char c : shown) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

TEST(ShownTextLength, ALongTextKeepsItsBeginningAndEndAroundAnEllipsis) {
  const std::string name = "/home/pupil/" + std::string(10000, 'a') + "/week3.txt";
  const std::string shown = shown_text(name);
  EXPECT_EQ(characters(shown), kLongestShownText);
  EXPECT_TRUE(shown.starts_with("/home/pupil/aaa")) << shown;
  EXPECT_TRUE(shown.ends_with("aaa/week3.txt")) << shown;
  EXPECT_NE(shown.find("\xE2\x80\xA6"), std::string::npos) << "the ellipsis";
}

TEST(ShownTextLength, AnEscapeIsNeverCutInTwo) {
  std::string name;
  for (int i = 0; i < 3000; ++i) name += "\x1B";
  const std::string shown = shown_text(name, 23);
  // Eleven characters of the 22 before the ellipsis hold two whole escapes.
  EXPECT_EQ(shown, "\\x1B\\x1B\xE2\x80\xA6\\x1B\\x1B\\x1B");
}

TEST(ShownTextLength, UnshortenedKeepsEveryCharacter) {
  const std::string word(10000, 'k');
  EXPECT_EQ(shown_text(word, kUnshortened), word);
  EXPECT_EQ(shown_text(word + "\r\n", kUnshortened), word + "\\x0D\\x0A");
}

TEST(ShownLine, KeepsTheLineEndAndShowsEveryOtherControlCharacter) {
  EXPECT_EQ(shown_line("orthix: x\x1B[2J\ny: no such file\n"), "orthix: x\\x1B[2J\\x0Ay: no such file\n");
  EXPECT_EQ(shown_line("no end"), "no end");
  const std::string long_line = "orthix: " + std::string(5000, 'z') + "\n";
  EXPECT_EQ(shown_line(long_line), long_line) << "the program's own line is not shortened";
}

}  // namespace
}  // namespace orthix
