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

// A history of one session with `word` missed once.
HistoryRows one_miss(const std::string& word) {
  HistoryRows rows;
  rows.sessions.push_back({.id = 1, .started_ms = 1000, .word_count = 1, .list_name = "", .list_hash = ""});
  rows.answers.push_back(
      {.session_id = 1, .answered_ms = 2000, .word = word, .typed = "x", .right = false, .speed = 50});
  return rows;
}

const HistoryReader kNeverRead = []() -> std::variant<HistoryRows, std::string> {
  ADD_FAILURE() << "the history was read although the run does not need it";
  return HistoryRows{};
};

TEST(WordChoice, WithoutAnOptionTheBuiltInListIsDrilledAndNoHistoryIsRead) {
  const auto chosen = choose_words(CommandLine{}, kNeverRead);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  EXPECT_FALSE(std::get<std::optional<OwnWordList>>(chosen).has_value());
}

TEST(WordChoice, AWordFileGivesItsWordsUnderItsOwnName) {
  testing::TemporaryFolder folder("word-choice");
  const std::string file = (folder.path() / "week.txt").string();
  std::ofstream(file) << "# this week\nfriend\nbecause\n";
  const auto chosen = choose_words(words_from(file), kNeverRead);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  const auto& own = std::get<std::optional<OwnWordList>>(chosen);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->name, file);
  EXPECT_EQ(own->words, (std::vector<std::string>{"friend", "because"}));
}

TEST(WordChoice, AReviewDrillsTheMissedWordsOfTheHistory) {
  const auto chosen = choose_words(review(), [] { return std::variant<HistoryRows, std::string>(one_miss("island")); });
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  const auto& own = std::get<std::optional<OwnWordList>>(chosen);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->name, kReviewListName);
  EXPECT_EQ(own->words, std::vector<std::string>{"island"});
}

TEST(WordChoice, AReviewLeavesOutAKeptWordItCannotAskAndSaysSoInOneNotice) {
  HistoryRows history = one_miss("island");
  for (AnswerRow a : one_miss("two\"words").answers) history.answers.push_back(a);
  for (AnswerRow a : one_miss("bell\x07").answers) history.answers.push_back(a);
  std::vector<std::string> notices;
  const auto chosen = choose_words(
      review(), [&] { return std::variant<HistoryRows, std::string>(history); },
      [&](const std::string& line) { notices.push_back(line); });
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  const auto& own = std::get<std::optional<OwnWordList>>(chosen);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->words, std::vector<std::string>{"island"}) << "the rest is drilled";
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].starts_with("--review leaves out 2 words of the history that cannot be asked ("))
      << notices[0];
  EXPECT_EQ(notices[0].find('\n'), std::string::npos);
}

struct Ending {
  const char* label;
  CommandLine command;
  std::variant<HistoryRows, std::string> history;
  int status;
  std::string text_start;
  friend void PrintTo(const Ending& e, std::ostream* os) { *os << e.label; }
};

class RunEndsInstead : public ::testing::TestWithParam<Ending> {};

TEST_P(RunEndsInstead, WithItsStatusAndOneLine) {
  const Ending& e = GetParam();
  const auto chosen = choose_words(e.command, [&] { return e.history; });
  ASSERT_TRUE(std::holds_alternative<RunEnding>(chosen));
  const auto& ending = std::get<RunEnding>(chosen);
  EXPECT_EQ(ending.status, e.status);
  EXPECT_TRUE(ending.text.starts_with(e.text_start)) << ending.text;
  EXPECT_EQ(ending.text.find('\n'), ending.text.size() - 1) << "one line: " << ending.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunEndsInstead,
    ::testing::Values(Ending{"missing_file", words_from("/nonexistent/week.txt"), HistoryRows{}, 2,
                             "orthix: /nonexistent/week.txt: "},
                      Ending{"unreadable_history", review(), std::string("disk I/O error"), 1,
                             "orthix: the history cannot be read: disk I/O error"},
                      Ending{"nothing_to_review", review(), HistoryRows{}, 0, "Nothing to review"},
                      Ending{"a_kept_word_cannot_be_asked", review(), one_miss("two\"words"), 1, "orthix: "}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

}  // namespace
}  // namespace orthix
