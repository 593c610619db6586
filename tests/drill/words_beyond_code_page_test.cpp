// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// An own list in Polish, Greek and Russian on the headless host: each word
// shown at its centring column as its own characters, typed in either case
// or with separate marks and judged right, judged wrong with one letter's
// marks missing, shown again on the feedback screen and in the listing.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "console/cp437_text.h"
#include "console/text_units.h"
#include "drill/drill.h"
#include "platform/unicode/utf8proc_unicode.h"
#include "record/word_list_reader.h"
#include "reports/missed_on_printer.h"
#include "reports/missed_on_screen.h"
#include "tests/drill/drawn_words.h"
#include "tests/drill/recording_host.h"
#include "tests/reports/report_test_support.h"
#include "tests/support/typed_keys.h"

namespace orthix {
namespace {

using testing::expected_rounds;

// Polish, Greek and Russian, as a word file gives them.
const char* const kFile = "\u0142\u00F3d\u017A\n\u03C3\u03BF\u03C6\u03AF\u03B1\n\u0451\u043B\u043A\u0430\n";

struct BeyondDrill {
  testing::RecordingHost host;
  Console console{host};
  Settings settings{.speed = 1, .sound_off = 1};
  SessionRecord session;
  WordSource source;
  NoAnswerLog log;
  Drill drill{console, source, log, SpokenWords::off};
  std::vector<std::string> words;
  std::vector<std::size_t> order;

  BeyondDrill() {
    console.hand_unicode(&utf8proc_unicode());
    console.set_width(80);
    console.set_color(15, 1);
    console.clear_screen();
    console.seed_random(4242.5);
    auto read = read_word_list(kFile, utf8proc_unicode());
    words = std::get<std::vector<std::string>>(read);
    source.own = OwnWordList{"words.txt", words, {}, 0, ""};
    order = expected_rounds(console.random().state(), words.size(), 1);
  }

  // The answers (UTF-8, by the word's place in the file) typed in the order
  // the words are asked, each feedback screen closed with a blank.
  bool run(const std::vector<std::string>& by_word) {
    host.type(std::to_string(by_word.size()) + "\r");
    for (const std::size_t i : order) {
      for (const KeyPress k : testing::typed_keys(by_word[i])) host.press(k);
      host.type("\r ");
    }
    try {
      return drill.run_drill_session(settings, session) == NextStep::results;
    } catch (const HeadlessHost::OutOfKeys&) {
      return false;
    }
  }
};

// The row's cells from `column` as units, `length` of them.
std::u16string units_at(const Picture& p, int row, int column, std::size_t length) {
  std::u16string units;
  for (std::size_t i = 0; i < length; ++i) {
    const Cell& c = p.cell(row, column + static_cast<int>(i));
    units.push_back(c.beyond != 0 ? c.beyond : c.code);
  }
  return units;
}

TEST(WordsBeyondCodePage, AreShownAtTheirCentringColumnsAsTheirOwnCharacters) {
  BeyondDrill d;
  ASSERT_TRUE(d.run({"x", "x", "x"}));
  std::size_t found = 0;
  for (std::size_t pass = 0; pass < 3; ++pass) {
    const std::u16string word = text_units(d.words[d.order[pass]]);
    const int column = testing::centring_column(word.size());
    for (const testing::ShownPicture& p : d.host.shown) {
      if (p.width != 40 || p.cell(12, column - 1).code != 219) continue;
      if (units_at(p, 12, column, word.size()) == word) {
        ++found;
        EXPECT_EQ(p.cell(12, column).foreground(), 0);
        EXPECT_EQ(p.cell(12, column).background(), 7);
        break;
      }
    }
  }
  EXPECT_EQ(found, 3u);
}

TEST(WordsBeyondCodePage, AreJudgedWithoutRegardToCaseAndWithTheirMarks) {
  struct Case {
    const char* label;
    std::vector<std::string> answers;  // for łódź, σοφία, ёлка
    int score;
  };
  const Case cases[] = {
      {"as written", {"\u0142\u00F3d\u017A", "\u03C3\u03BF\u03C6\u03AF\u03B1", "\u0451\u043B\u043A\u0430"}, 3},
      {"capitals", {"\u0141\u00D3D\u0179", "\u03A3\u039F\u03A6\u038A\u0391", "\u0401\u041B\u041A\u0410"}, 3},
      {"marks typed apart",
       {"\u0142o\u0301dz\u0301", "\u03C3\u03BF\u03C6\u03B9\u0301\u03B1", "\u0435\u0308\u043B\u043A\u0430"},
       3},
      {"one letter's marks missing",
       {"\u0142\u00F3dz", "\u03C3\u03BF\u03C6\u03B9\u03B1", "\u0435\u043B\u043A\u0430"},
       0},
  };
  for (const Case& c : cases) {
    BeyondDrill d;
    ASSERT_TRUE(d.run(c.answers)) << c.label;
    EXPECT_EQ(d.session.score, c.score) << c.label;
    EXPECT_EQ(d.session.missed_count, 3 - c.score) << c.label;
  }
}

TEST(WordsBeyondCodePage, AMissIsShownOnTheFeedbackScreenAndInTheListing) {
  BeyondDrill d;
  ASSERT_TRUE(d.run({"x", "x", "x"}));
  ASSERT_EQ(d.session.missed_count, 3);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(d.session.missed_words[i + 1], d.words[d.order[i]]);

  // The incorrect-answer screen writes the right word: some picture holds it.
  const std::u16string first = text_units(d.words[d.order[0]]);
  bool on_feedback = false;
  for (const testing::ShownPicture& p : d.host.shown)
    for (int row = 1; row <= 25 && !on_feedback; ++row)
      for (int column = 1; column + static_cast<int>(first.size()) - 1 <= p.width && !on_feedback; ++column)
        on_feedback = units_at(p, row, column, first.size()) == first && row != 12;
  EXPECT_TRUE(on_feedback);

  d.console.set_width(80);
  d.host.type(" ");
  list_missed_on_screen(d.console, d.session);
  const Picture listing = d.console.screen().picture();
  for (std::size_t i = 0; i < 3; ++i) {
    const std::u16string word = text_units(d.words[d.order[i]]);
    EXPECT_EQ(units_at(listing, 5, 15 + 14 * static_cast<int>(i), word.size()), word) << i;
  }
}

TEST(WordsBeyondCodePage, AReportHoldingThemIsPrintedInUtf8AndLaidOutByCharacters) {
  BeyondDrill d;
  ASSERT_TRUE(d.run({"x", "x", "x"}));
  d.host.status_byte = 223;
  d.host.type("\r");
  print_missed_words(d.console, d.settings, d.session);
  ASSERT_EQ(d.host.printouts.size(), 1u);
  EXPECT_EQ(d.host.printouts[0], testing::expected_report(" 0 ", " 3 ", d.session.missed_words, true));
  EXPECT_NE(d.host.printouts[0].find("\u0142\u00F3d\u017A"), std::string::npos);
}

}  // namespace
}  // namespace orthix
