// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Drill sessions on the headless host recording into a real SQLite file in a
// temporary XDG_STATE_HOME: exactly the judged answers are kept, also when the
// session ends with Q, the review drills exactly the words still missed, and
// reading the history leaves its folder as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/review_as_own_list.h"
#include "drill/drill.h"
#include "platform/history/history_location.h"
#include "platform/history/sqlite_history.h"
#include "tests/drill/drawn_words.h"
#include "tests/platform/support/temporary_state.h"
#include "tests/support/headless_host.h"

namespace orthix {
namespace {

// A session's world as the main menu leaves it (sound off, speed 1) over an
// own list, seeded so the order of the words is known.
struct HistoryDrill {
  HeadlessHost host;
  Console console{host};
  Settings settings{.speed = 1, .sound_off = 1};
  SessionRecord session;
  WordSource source;

  explicit HistoryDrill(OwnWordList list) {
    console.set_width(80);
    console.set_color(15, 1);
    console.clear_screen();
    console.seed_random(777.25);
    source.own = std::move(list);
  }

  // The words the next `count` passes ask, worked out independently.
  std::vector<std::string> next_words(std::size_t count) const {
    const std::vector<std::size_t> order = testing::expected_rounds(console.random().state(), source.own->words.size(),
                                                                    1);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < count; ++i) words.push_back(source.own->words[order[i]]);
    return words;
  }

  // A session of `count` words with these entries, each feedback screen closed
  // with `close` (Q ends the session there).
  NextStep run(AnswerLog& log, int count, const std::vector<std::string>& entries, const std::string& close = " ") {
    host.type(std::to_string(count) + "\r");
    for (const std::string& entry : entries) host.type(entry + "\r" + close);
    session = SessionRecord{};
    return Drill(console, source, log, SpokenWords::off).run_drill_session(settings, session);
  }
};

HistoryRows read_back(const std::string& path) {
  auto rows = read_history(path);
  if (const auto* why = std::get_if<std::string>(&rows)) ADD_FAILURE() << *why;
  return std::get_if<HistoryRows>(&rows) != nullptr ? std::get<HistoryRows>(rows) : HistoryRows{};
}

struct Kept {
  std::string word;
  std::string typed;
  bool right;
  friend bool operator==(const Kept&, const Kept&) = default;
};

std::vector<Kept> kept(const HistoryRows& rows, std::int64_t session_id) {
  std::vector<Kept> answers;
  for (const AnswerRow& a : rows.answers)
    if (a.session_id == session_id) answers.push_back({a.word, a.typed, a.right});
  return answers;
}

// Capitals as the code page has them: é (130) becomes É (144).
std::string capitals(std::string word) {
  for (char& c : word) c = c == '\x82' ? '\x90' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return word;
}

const OwnWordList kWeekWords{"week3.txt", {"knight", "wrist", "caf\x82", "gnome"}, {}, 0, "00c0ffee00c0ffee"};

TEST(HistoryDrill, ASessionLeavesExactlyItsJudgedAnswers) {
  testing::TemporaryState state;
  state.set_for_this_process();
  HistoryDrill d(kWeekWords);
  const std::vector<std::string> words = d.next_words(4);
  // Right in capitals, wrong, right in capitals, wrong.
  const std::vector<std::string> typed = {capitals(words[0]), "rist", capitals(words[2]), "gno me"};
  {
    SqliteHistory log(history_path());
    ASSERT_EQ(d.run(log, 4, typed), NextStep::results);
    EXPECT_EQ(log.finish(), std::nullopt);
  }
  EXPECT_EQ(d.session.score, 2);

  const HistoryRows rows = read_back(state.history_file());
  ASSERT_EQ(rows.sessions.size(), 1u);
  EXPECT_EQ(rows.sessions[0].word_count, 4);
  EXPECT_EQ(rows.sessions[0].list_name, "week3.txt");
  EXPECT_EQ(rows.sessions[0].list_hash, "00c0ffee00c0ffee");
  // Kept as UTF-8: the code page's é (130) and É (144).
  auto utf8 = [](std::string t) {
    for (auto [from, to] : {std::pair{"\x82", "\xC3\xA9"}, std::pair{"\x90", "\xC3\x89"}})
      for (std::size_t at; (at = t.find(from)) != std::string::npos;) t.replace(at, 1, to);
    return t;
  };
  std::vector<Kept> expected;
  for (std::size_t i = 0; i < 4; ++i) expected.push_back({utf8(words[i]), utf8(typed[i]), i == 0 || i == 2});
  EXPECT_EQ(kept(rows, rows.sessions[0].id), expected);
  for (const AnswerRow& a : rows.answers) {
    EXPECT_EQ(a.speed, 1);
    EXPECT_GE(a.answered_ms, rows.sessions[0].started_ms);
  }
}

TEST(HistoryDrill, ASessionEndedByQAfterTwoWordsKeepsThoseTwo) {
  testing::TemporaryState state;
  state.set_for_this_process();
  HistoryDrill d(kWeekWords);
  const std::vector<std::string> words = d.next_words(2);
  {
    SqliteHistory log(history_path());
    d.host.type("10\r" + words[0] + "\r x\rq");
    d.session = SessionRecord{};
    EXPECT_EQ(Drill(d.console, d.source, log, SpokenWords::off).run_drill_session(d.settings, d.session),
              NextStep::start_over);
    EXPECT_EQ(log.finish(), std::nullopt);
  }
  const HistoryRows rows = read_back(state.history_file());
  ASSERT_EQ(rows.sessions.size(), 1u);
  EXPECT_EQ(rows.sessions[0].word_count, 10);
  EXPECT_EQ(kept(rows, rows.sessions[0].id), (std::vector<Kept>{{words[0], words[0], true}, {words[1], "x", false}}));
}

// Runs one review session over what is kept, every answer right or every
// answer wrong; returns the words it asked, in order.
std::vector<std::string> review(const testing::TemporaryState& state, bool right) {
  auto list = review_as_own_list(read_back(state.history_file()));
  EXPECT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(list));
  auto& due = std::get<std::optional<OwnWordList>>(list);
  if (!due) return {};
  EXPECT_EQ(due->name, kReviewListName);
  HistoryDrill d(*due);
  const std::vector<std::string> words = d.next_words(due->words.size());
  SqliteHistory log(history_path());
  std::vector<std::string> entries;
  for (const std::string& w : words) entries.push_back(right ? w : "zzz");
  EXPECT_EQ(d.run(log, static_cast<int>(words.size()), entries), NextStep::results);
  EXPECT_EQ(log.finish(), std::nullopt);
  return words;
}

TEST(HistoryDrill, TheReviewAsksTheMissedWordsUntilEachIsSpelledRightTwiceInARow) {
  testing::TemporaryState state;
  state.set_for_this_process();
  HistoryDrill d(kWeekWords);
  const std::vector<std::string> words = d.next_words(4);
  {
    SqliteHistory log(history_path());
    ASSERT_EQ(d.run(log, 4, {words[0], "x", words[2], "y"}), NextStep::results);
  }
  std::vector<std::string> missed = {words[1], words[3]};
  std::sort(missed.begin(), missed.end());

  std::vector<std::string> asked = review(state, true);
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, missed) << "the first review asks exactly the missed words";

  // Right once: still due. Right twice in a row: gone.
  asked = review(state, true);
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, missed);
  EXPECT_TRUE(review(state, true).empty());
  auto after = review_as_own_list(read_back(state.history_file()));
  EXPECT_FALSE(std::get<std::optional<OwnWordList>>(after).has_value());
}

// The names in the history's folder.
std::set<std::string> folder_names(const testing::TemporaryState& state) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(state.dir() + "/orthix"))
    names.insert(entry.path().filename().string());
  return names;
}

// A history of one session of two answers, its writer closed.
void keep_a_session(HistoryDrill& d) {
  const std::vector<std::string> words = d.next_words(2);
  SqliteHistory log(history_path());
  ASSERT_EQ(d.run(log, 2, {words[0], "x"}), NextStep::results);
  EXPECT_EQ(log.finish(), std::nullopt);
}

TEST(HistoryDrill, ReadingTheHistoryLeavesItsFolderAndFileAsTheyWere) {
  testing::TemporaryState state;
  state.set_for_this_process();
  HistoryDrill d(kWeekWords);
  keep_a_session(d);
  const std::set<std::string> closed = folder_names(state);
  EXPECT_EQ(closed, std::set<std::string>{"history.sqlite"}) << "the writer took its log away";
  const std::string bytes = testing::file_bytes(state.history_file());

  EXPECT_EQ(read_back(state.history_file()).answers.size(), 2u);
  EXPECT_EQ(folder_names(state), closed) << "not a file more";
  EXPECT_EQ(testing::file_bytes(state.history_file()), bytes) << "not a byte changed";
}

TEST(HistoryDrill, ReadingWhileADrillWritesLeavesTheLogToTheDrill) {
  testing::TemporaryState state;
  state.set_for_this_process();
  HistoryDrill d(kWeekWords);
  keep_a_session(d);
  const std::set<std::string> closed = folder_names(state);
  {
    SqliteHistory log(history_path());
    ASSERT_EQ(d.run(log, 1, {"y"}), NextStep::results);
    // The writer has the file open once the session's answer is in.
    const auto written = [&] { return read_back(state.history_file()).answers.size() == 3; };
    for (int tries = 0; tries < 500 && !written(); ++tries) usleep(10'000);
    ASSERT_TRUE(written());
    const std::set<std::string> writing = folder_names(state);
    EXPECT_EQ(writing.count("history.sqlite-wal"), 1u);
    EXPECT_EQ(read_back(state.history_file()).answers.size(), 3u);
    EXPECT_EQ(folder_names(state), writing) << "the drill's log is left to it";
    EXPECT_EQ(log.finish(), std::nullopt);
  }
  EXPECT_EQ(folder_names(state), closed) << "and goes when the drill is done";
  EXPECT_EQ(read_back(state.history_file()).answers.size(), 3u);
  EXPECT_EQ(folder_names(state), closed);
}

}  // namespace
}  // namespace orthix
