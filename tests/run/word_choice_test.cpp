// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Which words a run drills, decided before the terminal: the file's, the
// review's from a history given here, or the built-in list; and each way the
// run ends instead, with its status and its one line.
#include "run/word_choice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "app/review_as_own_list.h"
#include "tests/platform/support/temporary_folder.h"

namespace orthix {
namespace {

CommandLine words_from(const std::string& file) {
  CommandLine command;
  command.words_file = file;
  return command;
}

CommandLine review() {
  CommandLine command;
  command.review = true;
  return command;
}

constexpr std::int64_t kToday = 20'811;  // Thursday 24 December 2026

using Scheduled = std::variant<std::vector<WordStanding>, std::string>;

// `word` in `box`, due on kToday + `due_in`.
WordStanding in_box(const std::string& word, std::int64_t box, std::int64_t due_in = 0) {
  WordStanding s;
  s.word = word;
  s.schedule = {box, kToday + due_in};
  s.missed = 1;
  return s;
}

// A history of `word` missed once.
std::vector<WordStanding> one_miss(const std::string& word) { return {in_box(word, kFirstBox)}; }

const HistoryReader kNeverRead = []() -> Scheduled {
  ADD_FAILURE() << "the history was read although the run does not need it";
  return std::vector<WordStanding>{};
};

TEST(WordChoice, WithoutAnOptionTheBuiltInListIsDrilledAndNoHistoryIsRead) {
  const auto chosen = choose_words(CommandLine{}, kNeverRead, kToday);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  EXPECT_FALSE(std::get<std::optional<OwnWordList>>(chosen).has_value());
}

TEST(WordChoice, AWordFileGivesItsWordsUnderItsOwnName) {
  testing::TemporaryFolder folder("word-choice");
  const std::string file = (folder.path() / "week.txt").string();
  std::ofstream(file) << "# this week\nfriend\nbecause\n";
  const auto chosen = choose_words(words_from(file), kNeverRead, kToday);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  const auto& own = std::get<std::optional<OwnWordList>>(chosen);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->name, file);
  EXPECT_EQ(own->words, (std::vector<std::string>{"friend", "because"}));
}

TEST(WordChoice, AReviewDrillsTheMissedWordsOfTheHistory) {
  const auto chosen = choose_words(
      review(), [] { return Scheduled(one_miss("island")); }, kToday);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  const auto& own = std::get<std::optional<OwnWordList>>(chosen);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->name, kReviewListName);
  EXPECT_EQ(own->words, std::vector<std::string>{"island"});
}

TEST(WordChoice, AReviewLeavesOutAKeptWordItCannotAskAndSaysSoInOneNotice) {
  const std::vector<WordStanding> history = {in_box("island", kFirstBox), in_box("two\"words", kFirstBox),
                                             in_box("bell\x07", kFirstBox)};
  std::vector<std::string> notices;
  const auto chosen = choose_words(
      review(), [&] { return Scheduled(history); }, kToday, [&](const std::string& line) { notices.push_back(line); });
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  const auto& own = std::get<std::optional<OwnWordList>>(chosen);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->words, std::vector<std::string>{"island"}) << "the rest is drilled";
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].starts_with("--review leaves out 2 words of the history that cannot be asked ("))
      << notices[0];
  EXPECT_EQ(notices[0].find('\n'), std::string::npos);
}

TEST(WordChoice, AReviewAsksTheDueWordsInTheirOrderFirst) {
  const auto chosen = choose_words(
      review(),
      [] {
        return Scheduled(std::vector<WordStanding>{in_box("bread", 3, -1), in_box("ant", 2, 0), in_box("cake", 4, 5),
                                                   in_box("dune", 1, -4)});
      },
      kToday);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  const auto& own = std::get<std::optional<OwnWordList>>(chosen);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->words, (std::vector<std::string>{"dune", "bread", "ant"}));
  EXPECT_EQ(own->round, (std::vector<std::size_t>{0, 1, 2})) << "the first round keeps the order";
  EXPECT_EQ(own->next, 0u);
}

struct Ending {
  const char* label;
  CommandLine command;
  Scheduled history;
  int status;
  std::string text_start;
  friend void PrintTo(const Ending& e, std::ostream* os) { *os << e.label; }
};

class RunEndsInstead : public ::testing::TestWithParam<Ending> {};

TEST_P(RunEndsInstead, WithItsStatusAndOneLine) {
  const Ending& e = GetParam();
  const auto chosen = choose_words(
      e.command, [&] { return e.history; }, kToday);
  ASSERT_TRUE(std::holds_alternative<RunEnding>(chosen));
  const auto& ending = std::get<RunEnding>(chosen);
  EXPECT_EQ(ending.status, e.status);
  EXPECT_TRUE(ending.text.starts_with(e.text_start)) << ending.text;
  EXPECT_EQ(ending.text.find('\n'), ending.text.size() - 1) << "one line: " << ending.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunEndsInstead,
    ::testing::Values(Ending{"missing_file", words_from("/nonexistent/week.txt"), std::vector<WordStanding>{}, 2,
                             "orthix: /nonexistent/week.txt: "},
                      Ending{"unreadable_history", review(), std::string("disk I/O error"), 1,
                             "orthix: the history cannot be read: disk I/O error"},
                      Ending{"nothing_ever_missed", review(), std::vector<WordStanding>{}, 0,
                             "Nothing to review: no word has been missed yet.\n"},
                      Ending{"all_learnt", review(), std::vector<WordStanding>{in_box("ant", kLearnt)}, 0,
                             "Nothing to review: every word missed so far is learnt.\n"},
                      Ending{"three_due_on_a_later_day", review(),
                             std::vector<WordStanding>{in_box("ant", 3, 2), in_box("bee", 2, 2), in_box("cow", 4, 2),
                                                       in_box("dog", 5, 9), in_box("eel", kLearnt)},
                             0, "Nothing to review now: 3 words are due on Saturday 26 December.\n"},
                      Ending{"one_due_next_year", review(), std::vector<WordStanding>{in_box("ant", 5, 16)}, 0,
                             "Nothing to review now: 1 word is due on Saturday 9 January 2027.\n"},
                      Ending{"a_kept_word_cannot_be_asked", review(), one_miss("two\"words"), 1, "orthix: "}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

}  // namespace
}  // namespace orthix
