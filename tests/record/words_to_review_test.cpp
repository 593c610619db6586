// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The review's choice on a day: the words of the schedule that are due, most
// overdue first, then the lowest box, whatever list they came from; with
// none due, the day the next ones are and how many.
#include "record/words_to_review.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orthix {
namespace {

constexpr std::int64_t kToday = 20'000;

// A word in `box` due on kToday + `due_in` days, last answered at `last_ms`.
WordStanding standing(const char* word, std::int64_t box, std::int64_t due_in, std::int64_t last_ms = 0) {
  WordStanding s;
  s.word = word;
  s.schedule = {box, kToday + due_in};
  s.last_answer_ms = last_ms;
  return s;
}

TEST(WordsToReview, TheDueWordsMostOverdueFirstThenTheLowestBox) {
  struct Case {
    const char* label;
    std::vector<WordStanding> standings;
    std::vector<std::string> due;
    std::optional<std::int64_t> next_in;  // days from today
    std::int64_t due_next;
    std::int64_t learnt;
  };
  // clang-format off
  const Case cases[] = {
      {"nothing kept", {}, {}, std::nullopt, 0, 0},
      {"never missed", {standing("cow", kNeverMissed, 0)}, {}, std::nullopt, 0, 0},
      {"box 1 is due at once", {standing("cow", 1, 0)}, {"cow"}, std::nullopt, 0, 0},
      {"box 1 is due even when its day is ahead (a clock set back)", {standing("cow", 1, 3)}, {"cow"},
       std::nullopt, 0, 0},
      {"box 2 on its day", {standing("cow", 2, 0)}, {"cow"}, std::nullopt, 0, 0},
      {"box 3 before its day", {standing("cow", 3, 2)}, {}, 2, 1, 0},
      {"the next day and how many then",
       {standing("cow", 3, 2), standing("dog", 4, 2), standing("eye", 5, 9)}, {}, 2, 2, 0},
      {"learnt words are not due, and counted", {standing("cow", kLearnt, -40), standing("dog", kLearnt, 0)}, {},
       std::nullopt, 0, 2},
      {"most overdue first",
       {standing("cow", 2, -1), standing("dog", 4, -6), standing("eye", 3, 0)}, {"dog", "cow", "eye"},
       std::nullopt, 0, 0},
      {"a box-1 word is overdue since its miss",
       {standing("cow", 3, -2), standing("dog", 1, -5), standing("eye", 1, 0)}, {"dog", "cow", "eye"},
       std::nullopt, 0, 0},
      {"as overdue: the lowest box first",
       {standing("cow", 5, -1), standing("dog", 2, -1), standing("eye", 3, -1)}, {"dog", "eye", "cow"},
       std::nullopt, 0, 0},
      {"as overdue and the same box: the one answered longest ago",
       {standing("cow", 2, 0, 900), standing("dog", 2, 0, 100)}, {"dog", "cow"}, std::nullopt, 0, 0},
      {"due words leave the next day unsaid", {standing("cow", 1, 0), standing("dog", 3, 2)}, {"cow"},
       std::nullopt, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    const ReviewChoice choice = words_to_review(c.standings, kToday);
    EXPECT_EQ(choice.due, c.due) << c.label;
    EXPECT_EQ(choice.next, c.next_in ? std::optional<std::int64_t>(kToday + *c.next_in) : std::nullopt) << c.label;
    EXPECT_EQ(choice.due_next, c.due_next) << c.label;
    EXPECT_EQ(choice.learnt, c.learnt) << c.label;
  }
}

}  // namespace
}  // namespace orthix
