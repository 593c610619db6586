// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The title screen on the headless host: the drawn title on page 1, the
// band's fourteen positions on virtual time and the final picture.
#include "screens/title_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/screens/screen_reading.h"
#include "tests/support/program_harness.h"

namespace orthix::testing {
namespace {

const std::string kBand = std::string(30, ' ') + "S O F T W A R E" + std::string(35, ' ');
constexpr char kPrompt[] = " Press Any Key. . . ";
constexpr double kBandPause = 25000 * kSecondsPerStep;

// Lines of one colour: rows first_row .. first_row + rows - 1.
struct TitleElement {
  const char* name;
  int first_row;
  int rows;
  int column;
  int width;
  int fg;
  int bg;
};

const TitleElement kElements[] = {
    {"first banner, lines 1-2", 2, 2, 25, 30, 13, 0}, {"first banner, line 3", 4, 1, 25, 30, 15, 0},
    {"first banner, lines 4-5", 5, 2, 25, 30, 13, 0}, {"second banner, lines 1-2", 8, 2, 10, 62, 11, 0},
    {"second banner, line 3", 10, 1, 10, 62, 9, 0},   {"second banner, lines 4-5", 11, 2, 10, 62, 11, 0},
    {"product line", 16, 1, 31, 14, 11, 4},           {"notice box", 17, 4, 28, 21, 15, 1},
};
const int kUntouchedRows[] = {1, 7, 13, 14, 15, 21, 22, 23, 24, 25};

bool is_banner_glyph(unsigned code) {
  switch (code) {
    // clang-format off
    case ' ': case 180: case 182: case 183: case 186: case 189:
    case 196: case 199: case 208: case 210: case 211: case 214:
      // clang-format on
      return true;
    default:
      return false;
  }
}

bool shows_band(const Picture& p, int row) {
  for (int c = 1; c <= 80; ++c) {
    const Cell& cell = p.cell(row, c);
    if (cell.code != static_cast<unsigned char>(kBand[static_cast<std::size_t>(c - 1)]) || cell.foreground() != 14 ||
        cell.background() != 4)
      return false;
  }
  return true;
}

bool shows_prompt(const Picture& p) {
  for (int c = 2; c <= 21; ++c)
    if (p.cell(23, c).code != static_cast<unsigned char>(kPrompt[c - 2])) return false;
  return true;
}

// Every picture the display is given, with the rows showing the band.
struct WatchingHost : HeadlessHost {
  struct Shot {
    double at;
    std::vector<int> band_rows;
    bool prompt;
  };
  std::vector<Shot> shots;

  void present(const Picture& p) override {
    HeadlessHost::present(p);
    Shot shot{virtual_now, {}, shows_prompt(p)};
    for (int r = 1; r <= 25; ++r)
      if (shows_band(p, r)) shot.band_rows.push_back(r);
    shots.push_back(shot);
  }
};

TEST(TitleScreenTest, DrawsTheTitleOnPageOne) {
  ProgramHarness h;
  h.host.type("x");
  ASSERT_TRUE(h.call([&] { show_title_screen(h.console); }));

  for (const TitleElement& e : kElements) {
    for (int row = e.first_row; row < e.first_row + e.rows; ++row) {
      SCOPED_TRACE(std::string(e.name) + ", row " + std::to_string(row));
      EXPECT_EQ(colour_run(h, row, e.column, e.fg, e.bg, 1), e.width);
      // Before and after it the row is as the start-up colours cleared it.
      EXPECT_EQ(colour_run(h, row, 1, 7, 0, 1), e.column - 1);
      EXPECT_EQ(colour_run(h, row, e.column + e.width, 7, 0, 1), 81 - e.column - e.width);
      EXPECT_NE(first_mark(h, row, 1), 0);
    }
  }
  for (int row : kUntouchedRows) EXPECT_TRUE(blank_row(h, row, 7, 0, 1)) << "row " << row;

  for (int row : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12}) {
    const int column = row < 8 ? 25 : 10;
    for (int c = column; c < column + (row < 8 ? 30 : 62); ++c)
      EXPECT_TRUE(is_banner_glyph(h.cell(row, c, 1).code)) << "row " << row << " column " << c;
  }
  EXPECT_EQ(h.text(16, 31, 44, 1), " ORTHIX  v1.2 ");
  for (int row = 17; row <= 20; ++row) {
    // Centred: as many blanks on the left as on the right, give or take one.
    const int left = first_mark(h, row, 1) - 28;
    const int right = 48 - last_mark(h, row, 1);
    EXPECT_LE(std::abs(left - right), 1) << "row " << row;
  }
}

TEST(TitleScreenTest, TheNoticeBoxSaysOrthixIsFreeSoftware) {
  ProgramHarness h;
  h.host.type("x");
  ASSERT_TRUE(h.call([&] { show_title_screen(h.console); }));
  const char* const notice[] = {"    Free software    ", " GNU GPL v3 or later ", "copy, change, share, ",
                                "sell; nothing to pay "};
  for (int row = 17; row <= 20; ++row) {
    EXPECT_EQ(h.text(row, 28, 48, 1), notice[row - 17]) << "row " << row;
    EXPECT_EQ(colour_run(h, row, 28, 15, 1, 1), 21) << "row " << row;
  }
  // Both pages, cell by cell: the title as drawn and as left on view.
  EXPECT_EQ(untrue_claims(h, 1), std::vector<std::string>{});
  EXPECT_EQ(untrue_claims(h, 0), std::vector<std::string>{});
}

TEST(TitleScreenTest, EndsWithTheBandOnRowFourteenAndThePromptBelow) {
  ProgramHarness h;
  h.host.type("x");
  ASSERT_TRUE(h.call([&] { show_title_screen(h.console); }));

  const Screen& screen = h.console.screen();
  EXPECT_EQ(screen.active_page(), 0);
  EXPECT_EQ(screen.visible_page(), 0);
  EXPECT_EQ(screen.foreground(), 12);
  EXPECT_EQ(screen.background(), 0);
  ASSERT_TRUE(shows_band(screen.picture(), 14));
  ASSERT_TRUE(shows_prompt(screen.picture()));
  EXPECT_EQ(colour_run(h, 23, 2, 12, 0), 20);

  // Everything else is the title exactly as page 1 holds it.
  for (int r = 1; r <= 25; ++r) {
    if (r == 14) continue;
    for (int c = 1; c <= 80; ++c) {
      if (r == 23 && c >= 2 && c <= 21) continue;
      EXPECT_EQ(h.cell(r, c, 0), h.cell(r, c, 1)) << "row " << r << " column " << c;
    }
  }
}

TEST(TitleScreenTest, TheBandStopsAtEachRowForItsPauseThenThePromptComes) {
  WatchingHost host;
  Console console{host};
  host.type("x", 10.0);  // pressed well after the band has stopped
  try {
    show_title_screen(console);
  } catch (const HeadlessHost::OutOfKeys&) {
    FAIL() << "the title screen wants more than one key";
  }

  // The first picture of each band position, in the order shown.
  std::vector<WatchingHost::Shot> arrivals;
  for (const auto& shot : host.shots) {
    ASSERT_LE(shot.band_rows.size(), 1u) << "at " << shot.at;
    if (shot.band_rows.empty()) continue;
    if (arrivals.empty() || arrivals.back().band_rows != shot.band_rows) arrivals.push_back(shot);
  }
  ASSERT_EQ(arrivals.size(), 14u);
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE("band position " + std::to_string(i + 1));
    EXPECT_EQ(arrivals[static_cast<std::size_t>(i)].band_rows.front(), i + 1);
    EXPECT_NEAR(arrivals[static_cast<std::size_t>(i)].at, i * kBandPause, 1e-9);
    EXPECT_FALSE(arrivals[static_cast<std::size_t>(i)].prompt);
  }

  // The prompt shows only once the band has finished its last pause.
  ASSERT_FALSE(host.shots.empty());
  const auto& last = host.shots.back();
  EXPECT_TRUE(last.prompt);
  EXPECT_EQ(last.band_rows, std::vector<int>{14});
  EXPECT_NEAR(last.at, 14 * kBandPause, 1e-9);
  for (const auto& shot : host.shots)
    if (shot.prompt) {
      EXPECT_NEAR(shot.at, 14 * kBandPause, 1e-9);
    }
}

TEST(TitleScreenTest, AnyOneKeyEndsIt) {
  const KeyPress keys[] = {KeyPress::character('a'), KeyPress::character(13), KeyPress::character(27),
                           KeyPress::special(scan::f1), KeyPress::special(scan::left)};
  for (const KeyPress& key : keys) {
    SCOPED_TRACE(static_cast<int>(key.code) * 1000 + key.scan);
    ProgramHarness h;
    h.host.press(key);
    h.host.type("z");
    ASSERT_TRUE(h.call([&] { show_title_screen(h.console); }));
    KeyPress next;
    ASSERT_TRUE(h.call([&] { next = h.console.wait_key(); }));
    EXPECT_EQ(next, KeyPress::character('z'));
  }
}

TEST(TitleScreenTest, OpensTheProgram) {
  ProgramHarness h;
  ASSERT_FALSE(h.run().has_value());  // waiting on the title's key
  EXPECT_TRUE(shows_band(h.console.screen().picture(), 14));
  EXPECT_TRUE(shows_prompt(h.console.screen().picture()));
}

}  // namespace
}  // namespace orthix::testing
