// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The message box on the headless host: its frame, shadow, centred lines and
// prompt read back cell by cell, the opening tones, and the key handed back.
#include "widgets/message_box.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/cell_expectations.h"
#include "tests/support/program_harness.h"

namespace orthix {
namespace {

using testing::expect_cell;
using testing::ProgramHarness;

using testing::kTick;

// Fixture for the message box tests: the console starts with a known picture on page 0, show()
// runs the box under the harness, and the tests read cells back from page 1, where the box is
// drawn. Rows and columns count from 1.
class MessageBoxTest : public ::testing::Test {
 protected:
  // The letter changes with the row, B on row 1 to Y on row 24, so a cell taken from the wrong row
  // would not match.
  void SetUp() override {
    // Something in every cell the box can cover.
    h.console.set_color(15, 1);
    h.console.clear_screen();
    for (int row = 1; row <= 24; ++row) {
      h.console.locate(row, 1);
      h.console.write_text(std::string(80, static_cast<char>('A' + row % 26)));
    }
    // Copied only after the fill, so a later difference from page 0 comes from the box.
    before = h.page(0);
  }

  // True when the box returned, false when the run stopped at its key wait. In the false case key
  // is never assigned, so only tests that queue a key first may look at it. Top and bottom are the
  // inner rows; the frame lies one row outside each.
  bool show(std::string_view line1, std::string_view line2, int top = 11, int bottom = 14) {
    return h.call([&] {
      key = show_message_box(h.console, h.state.settings.sound_on(), line1, line2,
                             BoxLayout{.top_row = top, .bottom_row = bottom});
    });
  }

  ProgramHarness h;
  KeyPress key{};
  Page before;
};

TEST_F(MessageBoxTest, BoxOnRowsElevenToFourteen) {
  ASSERT_FALSE(show("Sound now ON", ""));  // stopped at the key it waits for
  EXPECT_EQ(h.console.screen().visible_page(), 1);

  const std::string prompt = "(Press A Key)";
  // The frame spans columns 20 to 60. The prompt replaces part of the bottom edge: its 13
  // characters fill columns 34 to 46, in colour 7 where the rest of the edge has 15.
  for (int col = 20; col <= 60; ++col) {
    const std::string at = "column " + std::to_string(col);
    std::uint8_t top = 0xC4;
    std::uint8_t bottom = 0xC4;
    int bottom_fg = 15;
    if (col == 20) top = 0xDA, bottom = 0xC0;
    if (col == 60) top = 0xBF, bottom = 0xD9;
    if (col >= 34 && col <= 46)
      bottom = static_cast<std::uint8_t>(prompt[static_cast<std::size_t>(col - 34)]), bottom_fg = 7;
    expect_cell(h.cell(10, col, 1), top, 15, 4, "top edge " + at);
    expect_cell(h.cell(15, col, 1), bottom, bottom_fg, 4, "bottom edge " + at);
  }
  const std::string line1 = "Sound now ON";
  for (int row = 11; row <= 14; ++row) {
    expect_cell(h.cell(row, 20, 1), 0xB3, 15, 4, "left side row " + std::to_string(row));
    expect_cell(h.cell(row, 60, 1), 0xB3, 15, 4, "right side row " + std::to_string(row));
    for (int col = 21; col <= 59; ++col) {
      std::uint8_t code = 0;
      if (row == 12 && col >= 34 && col < 34 + static_cast<int>(line1.size())) {
        code = static_cast<std::uint8_t>(line1[static_cast<std::size_t>(col - 34)]);
      }
      expect_cell(h.cell(row, col, 1), code, 15, 4, "inside " + std::to_string(row) + "," + std::to_string(col));
    }
  }
  // The shadow is the frame moved one row down and two columns right: rows 11 to 16, columns 22 to
  // 62. This loop takes the right side with its corner, the next one the strip below.
  for (int row = 11; row <= 16; ++row) {
    for (int col : {61, 62}) expect_cell(h.cell(row, col, 1), 0xDB, 8, 4, "shadow side row " + std::to_string(row));
  }
  for (int col = 22; col <= 61; ++col)
    expect_cell(h.cell(16, col, 1), 0xDB, 8, 4, "shadow edge col " + std::to_string(col));

  // Around the box and its shadow page 0's picture shows through.
  for (auto [row, col] : {std::pair{10, 61}, {10, 19}, {16, 21}, {16, 63}, {11, 63}, {17, 40}, {9, 40}}) {
    EXPECT_EQ(h.cell(row, col, 1), before.at(row, col)) << row << "," << col;
  }
}

struct Centring {
  const char* name;
  const char* text;
  // 40 - n/2 for n characters, a half going to the even column: 11 characters give 34.5, so 34,
  // and 13 give 33.5, also 34.
  int line1_column;
  // 41 - n/2 with the same rounding: 11 characters give 35.5, so 36, and 13 give 34.5, so 34.
  int line2_column;
};

// GoogleTest finds this by argument type and prints the case's name instead of the struct's bytes.
void PrintTo(const Centring& c, std::ostream* os) { *os << c.name; }

class MessageBoxCentringTest : public MessageBoxTest, public ::testing::WithParamInterface<Centring> {};

TEST_P(MessageBoxCentringTest, LinesStartAtTheHalfwayRoundedColumn) {
  const Centring& c = GetParam();
  const std::string text = c.text;
  // The same text on both lines shows their different starting columns at one length.
  ASSERT_FALSE(show(text, text));
  const int n = static_cast<int>(text.size());
  EXPECT_EQ(h.text(12, 21, 59, 1), std::string(static_cast<std::size_t>(c.line1_column - 21), '\0') + text +
                                       std::string(static_cast<std::size_t>(59 - c.line1_column - n + 1), '\0'));
  EXPECT_EQ(h.text(13, 21, 59, 1), std::string(static_cast<std::size_t>(c.line2_column - 21), '\0') + text +
                                       std::string(static_cast<std::size_t>(59 - c.line2_column - n + 1), '\0'));
}

INSTANTIATE_TEST_SUITE_P(
    ProgramTexts, MessageBoxCentringTest,
    ::testing::Values(Centring{"Empty", "", 40, 41}, Centring{"Quit", "Quit (y/N)?", 34, 36},
                      Centring{"SoundOn", "Sound now ON", 34, 35}, Centring{"SoundOff", "Sound now OFF", 34, 34},
                      Centring{"Printer", "Printer not ready", 32, 32},
                      Centring{"AbortRetry", "Abort or Retry (a/R)?", 30, 30},
                      Centring{"Maximum", "Maximum is 100 per session", 27, 28},
                      Centring{"SpeedRange", "Number from 1 to 100 only...", 26, 27}),
    [](const ::testing::TestParamInfo<Centring>& param_info) { return std::string(param_info.param.name); });

// The frame must follow the layout: inner rows 10 to 12 put the edges on rows 9 and 13 and the
// shadow on 14, leaving row 15 untouched.
TEST_F(MessageBoxTest, ThreeRowBoxOfTheSpeedNotice) {
  ASSERT_FALSE(show("Number from 1 to 100 only...", "", 10, 12));
  EXPECT_EQ(h.cell(9, 20, 1).code, 0xDA);
  EXPECT_EQ(h.text(11, 26, 53, 1), "Number from 1 to 100 only...");
  EXPECT_EQ(h.text(13, 34, 46, 1), "(Press A Key)");
  EXPECT_EQ(h.cell(13, 60, 1).code, 0xD9);
  EXPECT_EQ(h.text(14, 22, 61, 1), std::string(40, '\xDB'));
  EXPECT_EQ(h.cell(15, 40, 1), before.at(15, 40));
}

struct KeyCase {
  std::string typed;
  std::string expected;
};

// The typed key as its character, or as its code when it has no visible one.
void PrintTo(const KeyCase& c, std::ostream* os) {
  for (const char ch : c.typed) {
    // Where char is signed, 0x82 would be negative; as unsigned it prints as "code 130".
    const auto code = static_cast<unsigned char>(ch);
    if (code > ' ' && code < 0x7F) {
      *os << ch;
    } else {
      *os << "code " << static_cast<int>(code);
    }
  }
}

class MessageBoxKeyTest : public MessageBoxTest, public ::testing::WithParamInterface<KeyCase> {};

// The key is queued before the box opens, so show() returns. The key itself keeps its case, and
// only upper_character() folds it: "y" comes back as y and reads as Y, while 0x82 reads unchanged.
TEST_P(MessageBoxKeyTest, TheClosingKeyComesBackAndReadsUpperCased) {
  h.host.type(GetParam().typed);
  ASSERT_TRUE(show("Quit (y/N)?", ""));
  EXPECT_EQ(key, KeyPress::character(static_cast<std::uint8_t>(GetParam().typed[0])));
  EXPECT_EQ(std::string(1, key.upper_character()), GetParam().expected);
}

// Cases are named by index because characters such as "?" or a carriage return are not allowed in
// test names.
INSTANTIATE_TEST_SUITE_P(
    Keys, MessageBoxKeyTest,
    ::testing::Values(KeyCase{"y", "Y"}, KeyCase{"a", "A"}, KeyCase{"Y", "Y"}, KeyCase{"7", "7"}, KeyCase{"?", "?"},
                      KeyCase{"\r", "\r"}, KeyCase{"\x82", "\x82"}),
    [](const ::testing::TestParamInfo<KeyCase>& param_info) { return "Key" + std::to_string(param_info.index); });

// A zero character cannot match a letter the caller compares with, while the key still carries its
// scan code.
TEST_F(MessageBoxTest, AKeyWithoutACharacterGivesCodeZero) {
  h.host.press_scan(scan::down);
  ASSERT_TRUE(show("Quit (y/N)?", ""));
  EXPECT_EQ(key, KeyPress::special(scan::down));
  EXPECT_EQ(key.upper_character(), '\0');
}

// Closing the box goes back to page 0 for both drawing and display, but not to the colours set
// before: 7 on 4, those of the prompt, stay in force.
TEST_F(MessageBoxTest, ReturnsWithPageZeroUnchanged) {
  h.host.type("n");
  ASSERT_TRUE(show("Printer not ready", "Abort or Retry (a/R)?"));
  EXPECT_EQ(h.page(0).cells, before.cells);
  EXPECT_EQ(h.console.screen().active_page(), 0);
  EXPECT_EQ(h.console.screen().visible_page(), 0);
  EXPECT_EQ(h.console.screen().foreground(), 7);
  EXPECT_EQ(h.console.screen().background(), 4);
  EXPECT_EQ(h.text(13, 30, 50, 1), "Abort or Retry (a/R)?");  // page 1 keeps the box
}

// The key comes a second in, so the program waits for it and the picture
// it shows meanwhile can be read.
TEST_F(MessageBoxTest, WithSoundOnTwoTonesComeBeforeTheBoxShows) {
  h.host.type("x", 1.0);
  ASSERT_TRUE(show("Sound now ON", ""));
  ASSERT_EQ(h.host.tones.size(), 2u);
  EXPECT_EQ(h.host.tones[0].frequency, 250);
  EXPECT_EQ(h.host.tones[1].frequency, 450);
  EXPECT_DOUBLE_EQ(h.host.tones[0].start, 0.0);
  EXPECT_NEAR(h.host.tones[0].seconds, kTick, 1e-9);
  // The second tone starts just as the first ends, one tick in.
  EXPECT_NEAR(h.host.tones[1].start, kTick, 1e-9);
  EXPECT_NEAR(h.host.tones[1].seconds, kTick, 1e-9);
  // The box was first shown at the key wait, once the second tone had begun.
  ASSERT_EQ(h.host.key_waits.size(), 1u);
  EXPECT_NEAR(h.host.key_waits.front(), kTick, 1e-9);
  EXPECT_EQ(h.host.last_picture.cells, h.page(1).cells);
  // Needed beside the check above, which would also pass if page 1 were a plain copy of page 0.
  EXPECT_NE(h.host.last_picture.cells, h.page(0).cells);
}

TEST_F(MessageBoxTest, WithSoundOffNothingSoundsAndTheBoxShowsAtOnce) {
  // show() passes on sound_on() from these settings, so this is what silences the box.
  h.state.settings.sound_off = 1;
  h.host.type("x", 1.0);
  ASSERT_TRUE(show("Sound now OFF", ""));
  EXPECT_TRUE(h.host.tones.empty());
  ASSERT_EQ(h.host.key_waits.size(), 1u);
  // With no tones to play, the key wait begins at time zero instead of one tick in.
  EXPECT_DOUBLE_EQ(h.host.key_waits.front(), 0.0);
  EXPECT_EQ(h.host.last_picture.cells, h.page(1).cells);
  EXPECT_NE(h.host.last_picture.cells, h.page(0).cells);
  EXPECT_EQ(h.host.presents, 1);  // nothing was shown before the finished box
}

}  // namespace
}  // namespace orthix
