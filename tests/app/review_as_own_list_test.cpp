// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What --review says when there is nothing to review: why, in one line, for
// each reason there can be.
#include "app/review_as_own_list.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace orthix {
namespace {

struct Case {
  const char* label;
  std::vector<AnswerRow> answers;
  std::string said;
};

AnswerRow answer(const char* word, bool right) { return AnswerRow{1, 0, word, right ? word : "x", right, 50}; }

TEST(ReviewList, NothingToReviewSaysWhy) {
  const std::vector<Case> cases = {
      {"no answer kept", {}, "Nothing to review: no answers are kept yet; the words missed in a drill come here.\n"},
      {"every answer right",
       {answer("knight", true), answer("wrist", true)},
       "Nothing to review: no word has been missed yet.\n"},
      {"the missed word right twice in a row since",
       {answer("wrist", false), answer("wrist", true), answer("wrist", true)},
       "Nothing to review: every missed word has since been spelled right twice in a row.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    HistoryRows history;
    if (!c.answers.empty()) history.sessions = {{1, 0, static_cast<std::int64_t>(c.answers.size()), "", ""}};
    history.answers = c.answers;
    const auto list = review_as_own_list(history);
    ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(list));
    EXPECT_FALSE(std::get<std::optional<OwnWordList>>(list).has_value()) << "nothing is due";
    EXPECT_EQ(nothing_to_review(history), c.said);
  }
}

TEST(ReviewList, AWordMissedAndRightOnceSinceIsStillDue) {
  HistoryRows history;
  history.sessions = {{1, 0, 2, "", ""}};
  history.answers = {answer("wrist", false), answer("wrist", true)};
  const auto list = review_as_own_list(history);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(list));
  const auto& due = std::get<std::optional<OwnWordList>>(list);
  ASSERT_TRUE(due.has_value());
  EXPECT_EQ(due->words, std::vector<std::string>{"wrist"});
  EXPECT_EQ(due->name, kReviewListName);
}

}  // namespace
}  // namespace orthix
