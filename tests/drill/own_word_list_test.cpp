// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Sessions over an own word list: every word once a round in the order the
// generator shuffles, rounds that go on from one session to the next, phrases
// and accented words shown, judged, listed and printed like built-in words.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "drill/drill.h"
#include "reports/missed_on_printer.h"
#include "reports/missed_on_screen.h"
#include "tests/drill/drawn_words.h"
#include "tests/drill/recording_host.h"
#include "tests/reports/report_test_support.h"
#include "tests/support/page_text.h"

namespace orthix {
namespace {

using testing::expected_rounds;
using testing::page_text;
using testing::placed;

// A session's world as the main menu leaves it, with the sound off and the
// shortest pause, over an own list.
struct OwnListDrill {
  testing::RecordingHost host;
  Console console{host};
  Settings settings{.speed = 1, .sound_off = 1};
  SessionRecord session;
  WordSource source;
  NoAnswerLog log;
  Drill drill{console, source, log, SpokenWords::off};

  explicit OwnListDrill(std::vector<std::string> words) {
    console.set_width(80);
    console.set_color(15, 1);
    console.clear_screen();
    console.seed_random(4242.5);
    source.own = OwnWordList{"week3.txt", std::move(words), {}, 0, ""};
  }

  // A session of `count` words answered in turn, each feedback screen closed
  // with a blank; true when it ran to its results.
  bool run(int count, const std::vector<std::string>& answers) {
    host.type(std::to_string(count) + "\r");
    for (const std::string& answer : answers) host.type(answer + "\r ");
    try {
      return drill.run_drill_session(settings, session) == NextStep::results;
    } catch (const HeadlessHost::OutOfKeys&) {
      return false;
    }
  }

  std::vector<std::string> asked() const {
    return {session.missed_words.begin() + 1, session.missed_words.begin() + 1 + session.missed_count};
  }
};

std::vector<std::string> words_in_order(const std::vector<std::string>& list, const std::vector<std::size_t>& order,
                                        std::size_t from, std::size_t count) {
  std::vector<std::string> words;
  for (std::size_t i = from; i < from + count; ++i) words.push_back(list[order[i]]);
  return words;
}

TEST(OwnWordList, AsksEveryWordOnceARoundInTheShuffledOrder) {
  const std::vector<std::string> list = {"cat", "dog", "emu", "gnu", "yak"};
  OwnListDrill d(list);
  const std::vector<std::size_t> order = expected_rounds(d.console.random().state(), list.size(), 3);
  ASSERT_TRUE(d.run(12, std::vector<std::string>(12, "x")));  // every answer wrong

  EXPECT_EQ(d.asked(), words_in_order(list, order, 0, 12));
  // Each round of five holds every word once.
  for (std::size_t round = 0; round < 2; ++round) {
    std::vector<std::string> words = words_in_order(list, order, round * 5, 5);
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, list) << "round " << round + 1;
  }
  EXPECT_NE(words_in_order(list, order, 0, 5), list) << "the seed should shuffle the first round";
  EXPECT_TRUE(d.drill.word_table()[1].empty()) << "the built-in table is not loaded";
}

TEST(OwnWordList, ASessionShorterThanTheListLeavesTheRoundToTheNext) {
  std::vector<std::string> list;
  for (char c = 'a'; c < 'a' + 12; ++c) list.push_back(std::string(3, c));
  OwnListDrill d(list);
  const std::vector<std::size_t> order = expected_rounds(d.console.random().state(), list.size(), 2);
  ASSERT_TRUE(d.run(10, std::vector<std::string>(10, "x")));
  EXPECT_EQ(d.asked(), words_in_order(list, order, 0, 10));

  d.session = SessionRecord{};  // as a start over leaves it; the source goes on
  ASSERT_TRUE(d.run(10, std::vector<std::string>(10, "x")));
  EXPECT_EQ(d.asked(), words_in_order(list, order, 10, 10));
}

TEST(OwnWordList, PhrasesAndAccentedWordsAreShownAtTheirColumnsAndJudgedInEitherCase) {
  // ice cream bar, café, Paris and Öl (the code page has both Ö and ö).
  const std::vector<std::string> list = {"ice cream bar", "caf\x82", "Paris", "\x99l"};
  const std::vector<std::string> other_case = {"ICE CREAM BAR", "CAF\x90", "pARIS", "\x94L"};
  OwnListDrill d(list);
  const std::vector<std::size_t> order = expected_rounds(d.console.random().state(), list.size(), 1);
  std::vector<std::string> answers;
  for (const std::size_t i : order) answers.push_back(other_case[i]);
  ASSERT_TRUE(d.run(4, answers));
  EXPECT_EQ(d.session.score, 4);
  EXPECT_EQ(d.session.missed_count, 0);

  // The pictures in which a word stood in its bar, one per pass.
  std::vector<const testing::ShownPicture*> shown;
  for (const testing::ShownPicture& p : d.host.shown)
    if (p.width == 40 && p.cell(12, 10).code == 219 && p.cell(12, 29).code == 219 &&
        (shown.empty() || p.text(5, 16, 25) != shown.back()->text(5, 16, 25)))
      shown.push_back(&p);
  ASSERT_EQ(shown.size(), 4u);
  for (std::size_t pass = 0; pass < 4; ++pass) {
    const std::string& word = list[order[pass]];
    const int column = testing::centring_column(word.size());
    EXPECT_EQ(shown[pass]->text(12, column, column + static_cast<int>(word.size()) - 1), word) << word;
    EXPECT_EQ(shown[pass]->cell(12, column), Cell::make(static_cast<std::uint8_t>(word[0]), 0, 7, false)) << word;
    EXPECT_EQ(shown[pass]->cell(12, column - 1).code, 219) << word;
  }
}

TEST(OwnWordList, MissedWordsAreListedAndPrintedLikeBuiltInOnes) {
  const std::vector<std::string> list = {"ice cream bar", "caf\x82", "na\x8Bve",
                                         "Stra\xE1"
                                         "e"};
  OwnListDrill d(list);
  const std::vector<std::size_t> order = expected_rounds(d.console.random().state(), list.size(), 1);
  ASSERT_TRUE(d.run(4, std::vector<std::string>(4, "wrong")));
  std::array<std::string, 51> slots{};
  for (std::size_t i = 0; i < 4; ++i) slots[i + 1] = list[order[i]];
  EXPECT_EQ(d.session.missed_words, slots);

  d.console.set_width(80);
  d.host.type(" ");
  list_missed_on_screen(d.console, d.session);
  const Page& page = d.console.screen().page(0);
  EXPECT_EQ(page_text(page, 5, 1, 80), placed({{15, slots[1]}, {29, slots[2]}, {43, slots[3]}}));
  EXPECT_EQ(page_text(page, 6, 1, 80), placed({{15, slots[4]}}));

  d.host.status_byte = 223;
  d.host.type("\r");
  print_missed_words(d.console, d.settings, d.session);
  ASSERT_EQ(d.host.printouts.size(), 1u);
  EXPECT_EQ(d.host.printouts[0], testing::expected_report(" 0 ", " 4 ", slots));
}

}  // namespace
}  // namespace orthix
