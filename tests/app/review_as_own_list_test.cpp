// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What --review makes of the words due: the list in their order, a word that
// cannot be asked left out; and, with nothing due, why, in one line, for each
// reason there can be.
#include "app/review_as_own_list.h"
#include "console/cp437_text.h"
#include "platform/unicode/utf8proc_unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace orthix {
namespace {

// Days counted from the Unix epoch: 56 years of 365 days plus 14 leap days make 20,454 at the
// start of the year, and 357 more days give 20,811.
constexpr std::int64_t kToday = 20'811;  // Thursday 24 December 2026

struct Case {
  const char* label;
  ReviewChoice choice;
  std::string said;
};

TEST(ReviewList, NothingToReviewSaysWhy) {
  // No case has a due word, so the other fields must pick the sentence. In the last one, a next
  // day of kToday + 1 and a count of 1 give "1 word is due on Friday".
  const std::vector<Case> cases = {
      {"no word missed", {}, "Nothing to review: no word has been missed yet.\n"},
      {"every missed word learnt",
       {{}, std::nullopt, 0, 2},
       "Nothing to review: every word missed so far is learnt.\n"},
      {"the next due tomorrow",
       {{}, kToday + 1, 1, 0},
       "Nothing to review now: 1 word is due on Friday 25 December.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto list = review_as_own_list(c.choice.due, utf8proc_unicode());
    // The result has three outcomes: a list, an empty optional when nothing is due, or a string
    // when words are due but none can be asked. An empty input must give the second, not the
    // string.
    ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(list));
    EXPECT_FALSE(std::get<std::optional<OwnWordList>>(list).has_value()) << "nothing is due";
    EXPECT_EQ(nothing_to_review(c.choice, kToday), c.said);
  }
}

TEST(ReviewList, TheDueWordsAreAskedInTheirOrder) {
  // These words are not in alphabetical order, so a sort on the way would show.
  const auto list = review_as_own_list({"wrist", "knight"}, utf8proc_unicode());
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(list));
  const auto& due = std::get<std::optional<OwnWordList>>(list);
  ASSERT_TRUE(due.has_value());
  EXPECT_EQ(due->words, (std::vector<std::string>{"wrist", "knight"}));
  // The round holds indexes into words, so {0, 1} asks "wrist" first and "knight" second.
  EXPECT_EQ(due->round, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(due->name, kReviewListName);
}

TEST(ReviewList, AWordThatCannotBeAskedIsLeftOutAndSaid) {
  std::vector<std::string> left_out;
  const auto list = review_as_own_list({"two\"words", "wrist"}, utf8proc_unicode(), &left_out);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(list));
  const auto& due = std::get<std::optional<OwnWordList>>(list);
  ASSERT_TRUE(due.has_value());
  EXPECT_EQ(due->words, std::vector<std::string>{"wrist"});
  EXPECT_EQ(left_out.size(), 1u);
  // Here the unaskable word is the sole one due, so the answer turns from a shortened list into an
  // error string. The left_out argument may be omitted.
  const auto none = review_as_own_list({"two\"words"}, utf8proc_unicode());
  ASSERT_TRUE(std::holds_alternative<std::string>(none));
  EXPECT_TRUE(std::get<std::string>(none).starts_with("the history holds no word to review that can be asked: "));
}

TEST(ReviewList, KeptWordsOfEveryAlphabetAreAskedAgainAsWritten) {
  const std::vector<std::string> kept = {"\u0142\u00F3d\u017A", "\u03C3\u03BF\u03C6\u03AF\u03B1",
                                         "\u0451\u043B\u043A\u0430", "\u05E9\u05DC\u05D5\u05DD"};
  std::vector<std::string> left_out;
  const auto list = review_as_own_list(kept, utf8proc_unicode(), &left_out);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(list));
  const auto& due = std::get<std::optional<OwnWordList>>(list);
  ASSERT_TRUE(due.has_value());
  // Stops the test before the loop could index past the end. The refused word stands last in kept,
  // so indexes 0 to 2 match in both vectors.
  ASSERT_EQ(due->words.size(), 3u);
  // The list does not hold its words as UTF-8, so each is converted back before the comparison.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(cp437_to_utf8(due->words[i]), kept[i]);
  EXPECT_EQ(left_out, std::vector<std::string>{"\"\u05E9\" is written right to left, which the drill cannot show"});
}

}  // namespace
}  // namespace orthix
