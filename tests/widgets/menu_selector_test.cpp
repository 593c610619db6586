// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The pop-up menu on the headless host: its frame, shadow and entry lines
// read back cell by cell, the key rules, and the screen left as it was.
#include "widgets/menu_selector.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/cell_expectations.h"
#include "tests/support/program_harness.h"

namespace orthix {
namespace {

using testing::expect_cell;
using testing::ProgramHarness;

constexpr std::uint8_t kUp = scan::up;
constexpr std::uint8_t kDown = scan::down;

// A key of the script: a character, or a key without one.
struct Key {
  char character = 0;
  std::uint8_t scan = 0;
};

void press_all(HeadlessHost& host, const std::vector<Key>& keys) {
  for (const Key& k : keys) {
    // A zero character marks a key that has only a scan code, so a NUL character cannot be
    // scripted through this helper.
    if (k.character != 0) {
      host.press_code(static_cast<std::uint8_t>(k.character));
    } else {
      host.press_scan(k.scan);
    }
  }
}

// A background with something in every cell the box can cover.
void draw_background(Console& console) {
  console.set_color(15, 1);
  console.clear_screen();
  for (int row = 1; row <= 24; ++row) {
    console.locate(row, 1);
    // Rows 1 to 24 get the letters 'b' to 'y', a different one each, so a cell put back from the
    // wrong row shows up in a comparison.
    console.write_text(std::string(80, static_cast<char>('a' + row % 26)));
  }
}

constexpr std::string_view kMainMenu[] = {"Begin", "Sound Options", "Speed Options", "Read Instructions", "Quit"};

// The main menu's items; true when the selector returned, with its answer in
// `choice`.
bool open_main_menu_on(ProgramHarness& h, std::int16_t& choice) {
  // False means the menu was still waiting when the script ran out. The assignment is then never
  // reached and `choice` keeps the value it had.
  return h.call([&] { choice = select_from_menu(h.console, kMainMenu); });
}

// Each test gets a console with the background already on page 0 and a copy of that page to
// compare with. The tests script their keys first and then open the menu, which draws on page 1.
// Leaving out the final Enter keeps the menu open there for its cells to be read.
class MenuSelectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.host.idle_limit = 0.5;  // an open menu stops the test soon after its script ends
    draw_background(h.console);
    before = h.page(0);
  }

  // Entries count from 1, so 0 means that no answer came back.
  std::int16_t choice = 0;

  void script(const std::vector<Key>& keys) { press_all(h.host, keys); }
  bool open_main_menu() { return open_main_menu_on(h, choice); }

  // The entries (1-5) showing the highlight on page 1; each row is checked
  // over its 36 cells.
  std::vector<int> highlighted_rows() const {
    std::vector<int> found;
    for (int i = 1; i <= 5; ++i) {
      int lit = 0;
      for (int col = 23; col <= 58; ++col) {
        const Cell& c = h.cell(9 + i, col, 1);
        // All three attributes must match for a cell to count as lit. A bar that covers part of
        // its row fails the check below and is left out of the result.
        if (c.foreground() == 14 && c.background() == 3 && c.blink()) ++lit;
      }
      EXPECT_TRUE(lit == 0 || lit == 36) << "entry " << i << " is partly highlighted";
      if (lit == 36) found.push_back(i);
    }
    return found;
  }

  ProgramHarness h;
  Page before;
};

// No keys are scripted, so the open menu stays on page 1. With five entries the frame spans rows 9
// to 15 and columns 22 to 59, which puts entry i on row 9 + i.
TEST_F(MenuSelectorTest, OpenMenuDrawsFrameLegendTitleAndShadow) {
  ASSERT_FALSE(open_main_menu());
  EXPECT_EQ(h.console.screen().visible_page(), 1);

  // The legend is 23 characters long and fills columns 29 to 51 of the bottom edge exactly; a
  // change to its text moves the range tested in the loop.
  const std::string legend = std::string("\x18 \x19") + " + [ENTER] to Select";
  for (int col = 22; col <= 59; ++col) {
    const std::string at = "column " + std::to_string(col);
    // Both edges start as the plain horizontal stroke; the corners, the title and the legend then
    // replace it at their own columns.
    std::uint8_t top = 0xC4;
    std::uint8_t bottom = 0xC4;
    if (col == 22) top = 0xD6, bottom = 0xD3;
    if (col == 59) top = 0xB7, bottom = 0xBD;
    if (col >= 37 && col <= 42) top = static_cast<std::uint8_t>(" Menu "[col - 37]);
    if (col >= 29 && col <= 51) bottom = static_cast<std::uint8_t>(legend[static_cast<std::size_t>(col - 29)]);
    expect_cell(h.cell(9, col, 1), top, 7, 4, "top edge " + at);
    expect_cell(h.cell(15, col, 1), bottom, 7, 4, "bottom edge " + at);
  }
  for (int row = 10; row <= 14; ++row) {
    expect_cell(h.cell(row, 22, 1), 0xBA, 7, 4, "left side row " + std::to_string(row));
    expect_cell(h.cell(row, 59, 1), 0xBA, 7, 4, "right side row " + std::to_string(row));
  }

  // The shadow is two columns wide and starts one row below the top of the frame. Its bottom strip
  // starts two columns in from the left side.
  for (int row = 10; row <= 16; ++row) {
    for (int col : {60, 61}) expect_cell(h.cell(row, col, 1), 0xDB, 8, 4, "shadow side row " + std::to_string(row));
  }
  for (int col = 24; col <= 59; ++col)
    expect_cell(h.cell(16, col, 1), 0xDB, 8, 4, "shadow edge col " + std::to_string(col));

  // Just outside the box and its shadow, page 0's picture shows through.
  for (auto [row, col] : {std::pair{9, 21}, {9, 60}, {9, 61}, {10, 62}, {16, 23}, {16, 62}, {17, 40}, {8, 40}}) {
    // Several samples sit right beside the shadow's ends, such as row 9, column 60 and row 16,
    // column 23, so a shadow that starts too early is caught.
    EXPECT_EQ(h.cell(row, col, 1), before.at(row, col)) << row << "," << col;
  }
}

TEST_F(MenuSelectorTest, EntryLinesUseThePrintNumberFormatAndTheHighlightBar) {
  ASSERT_FALSE(open_main_menu());
  const std::vector<std::string> lines = {
      "  1  - Begin                        ", "  2  - Sound Options                ",
      "  3  - Speed Options                ", "  4  - Read Instructions            ",
      "  5  - Quit                         "};
  for (int i = 1; i <= 5; ++i) {
    // Guards the expected strings themselves: seven columns for number and dash plus 29 for the
    // text make the 36 cells between the sides.
    ASSERT_EQ(lines[static_cast<std::size_t>(i - 1)].size(), 36u);
    EXPECT_EQ(h.text(9 + i, 23, 58, 1), lines[static_cast<std::size_t>(i - 1)]);
    for (int col = 23; col <= 58; ++col) {
      const Cell& c = h.cell(9 + i, col, 1);
      if (i == 1) {
        EXPECT_EQ(c.foreground(), 14) << col;
        EXPECT_EQ(c.background(), 3) << col;
        EXPECT_TRUE(c.blink()) << col;
      } else {
        // Passing the cell's own code makes the character check hold by itself, leaving colours
        // and blinking to be tested; the text was compared above.
        expect_cell(c, c.code, 15, 0, "entry " + std::to_string(i) + " col " + std::to_string(col));
      }
    }
  }
}

struct KeyCase {
  const char* name;
  std::vector<Key> keys;
  int highlighted;  // the number Enter would confirm; no entry is lit above 5
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class MenuKeyTest : public MenuSelectorTest, public ::testing::WithParamInterface<KeyCase> {};

// The keys are played twice. The first run stops with the menu open to show the highlight; that
// call has ended by then, so a second harness plays the same keys plus Enter to get the answer.
// After '7' no entry is lit, yet Enter returns 7.
TEST_P(MenuKeyTest, HighlightAndChoiceFollowTheKeys) {
  const KeyCase& c = GetParam();
  script(c.keys);
  ASSERT_FALSE(open_main_menu());
  const std::vector<int> expected_lit = c.highlighted <= 5 ? std::vector<int>{c.highlighted} : std::vector<int>{};
  EXPECT_EQ(highlighted_rows(), expected_lit);

  ProgramHarness again;
  again.host.idle_limit = 0.5;
  press_all(again.host, c.keys);
  again.host.type("\r");
  std::int16_t again_choice = 0;
  ASSERT_TRUE(open_main_menu_on(again, again_choice));
  EXPECT_EQ(again_choice, c.highlighted);
}

// Above the count, Up still steps down by one, so '9' and three Ups give 8, 7, 6 and a fourth
// lights entry 5, while Down goes straight to 1. The case names become part of the test names, so
// they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeyTest,
    ::testing::Values(
        KeyCase{"EnterAlone", {}, 1}, KeyCase{"UpFromFirstWraps", {{0, kUp}}, 5},
        KeyCase{"DownFromLastWraps", {{'5'}, {0, kDown}}, 1}, KeyCase{"DownSteps", {{0, kDown}, {0, kDown}}, 3},
        KeyCase{"DigitAboveCountLightsNothing", {{'7'}}, 7},
        KeyCase{"DownFromAboveCountGoesToFirst", {{'7'}, {0, kDown}}, 1},
        KeyCase{"UpFromNineStepsDown", {{'9'}, {0, kUp}, {0, kUp}, {0, kUp}}, 6},
        KeyCase{"UpFromNineReachesLast", {{'9'}, {0, kUp}, {0, kUp}, {0, kUp}, {0, kUp}}, 5},
        KeyCase{"DigitWithinCount", {{'4'}}, 4},
        KeyCase{"IgnoredKeys", {{'3'}, {'0'}, {'q'}, {'Q'}, {27}, {0, scan::f1}, {0, scan::left}, {' '}}, 3}),
    [](const ::testing::TestParamInfo<KeyCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(MenuSelectorTest, IgnoredKeysLeaveThePictureAsItWas) {
  script({{'3'}});
  ASSERT_FALSE(open_main_menu());
  const Page with_digit_only = h.page(1);

  ProgramHarness other;
  other.host.idle_limit = 0.5;
  // The second console needs the same background, because page 1 also holds the picture around the
  // menu and all of its cells are compared.
  draw_background(other.console);
  press_all(other.host, {{'3'}, {'0'}, {'x'}, {'Z'}, {27}, {0, scan::f1}, {0, scan::f12}, {0, scan::left}});
  std::int16_t other_choice = 0;
  ASSERT_FALSE(open_main_menu_on(other, other_choice));
  EXPECT_EQ(other.page(1).cells, with_digit_only.cells);
}

// Down moves from entry 1 to 2 and Enter confirms it. The menu must leave page 0 both unchanged
// and in use again, for drawing as well as for viewing.
TEST_F(MenuSelectorTest, ReturnsWithPageZeroUnchangedAndLightGrey) {
  script({{0, kDown}, {'\r'}});
  ASSERT_TRUE(open_main_menu());
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(h.page(0).cells, before.cells);
  EXPECT_EQ(h.console.screen().active_page(), 0);
  EXPECT_EQ(h.console.screen().visible_page(), 0);
  EXPECT_EQ(h.console.screen().foreground(), 7);
  EXPECT_EQ(h.console.screen().background(), 0);  // the last entry drawn was not lit
  // Page 1 keeps the menu's last picture.
  EXPECT_EQ(h.text(11, 23, 58, 1), "  2  - Sound Options                ");
}

TEST_F(MenuSelectorTest, LeavesTheCursorAsItFoundIt) {
  // The cursor is turned on with shape 0 to 7 before the menu opens, so a menu that hides or
  // reshapes it must also put it back.
  h.console.locate(std::nullopt, std::nullopt, 1, 0, 7);
  script({{'\r'}});
  ASSERT_TRUE(open_main_menu());
  EXPECT_TRUE(h.console.screen().cursor_visible());
  EXPECT_EQ(h.console.screen().cursor_shape(), (CursorShape{0, 7}));
}

// A digit moves the highlight and the menu goes on waiting, so without Enter the call does not
// return.
TEST_F(MenuSelectorTest, ADigitDoesNotEndTheSelection) {
  script({{'3'}});
  EXPECT_FALSE(open_main_menu());
  EXPECT_EQ(choice, 0);  // nothing was confirmed
}

// A single Up wraps from entry 1 to entry 10, the one way this script reaches a two-digit number.
// With the first entry on row 3, entry i stands on row 2 + i, the bottom edge on row 13 and the
// shadow on row 14.
TEST_F(MenuSelectorTest, TwoDigitNumbersAndEmptyEntriesKeepTheLineWidth) {
  // Ten entries from row 3: entries 7-10 are empty; the box spans rows 2-13.
  h.host.press_scan(kUp);
  ASSERT_FALSE(h.call([&] {
    const std::string_view items[] = {"One", "", "", "", "", "", "", "", "", ""};
    select_from_menu(h.console, items, MenuLayout{.top_row = 3});
  }));
  EXPECT_EQ(h.text(3, 23, 58, 1), "  1  - One                          ");
  EXPECT_EQ(h.text(4, 23, 58, 1), "  2  - " + std::string(29, ' '));
  EXPECT_EQ(h.text(11, 23, 58, 1), "  9  - " + std::string(29, ' '));
  // The second digit takes the place of a leading blank, so the dash stays in the same column as
  // for the numbers below 10.
  EXPECT_EQ(h.text(12, 23, 58, 1), " 10  - " + std::string(29, ' '));
  EXPECT_EQ(h.cell(12, 58, 1).background(), 3);  // the lit bar runs the full width
  EXPECT_EQ(h.cell(13, 22, 1).code, 0xD3);
  EXPECT_EQ(h.cell(13, 59, 1).code, 0xBD);
  EXPECT_EQ(h.text(14, 24, 59, 1), std::string(36, '\xDB'));
}

// The text is not cut to its 29 columns: seven columns of number and dash plus 32 letters make 39
// cells, from column 23 to 61, over the right side at 59 and both shadow columns.
TEST_F(MenuSelectorTest, AnEntryLongerThanTheTextWidthRunsOverTheSide) {
  const std::string long_entry(32, 'W');
  ASSERT_FALSE(h.call([&] {
    const std::string_view items[] = {"A", long_entry};
    select_from_menu(h.console, items);
  }));
  EXPECT_EQ(h.text(11, 23, 61, 1), "  2  - " + long_entry);
}

}  // namespace
}  // namespace orthix
