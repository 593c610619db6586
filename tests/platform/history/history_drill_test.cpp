// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Drill sessions on the headless host recording into a real SQLite file in a
// temporary XDG_STATE_HOME: exactly the judged answers are kept, also when the
// session ends with Q; each learner's answers stay theirs; on the days a
// moved clock gives, the review drills exactly the words due, climbing the
// boxes to learnt or falling back to box 1; and reading the history leaves
// its folder as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/review_as_own_list.h"
#include "console/cp437_text.h"
#include "console/text_helpers.h"
#include "drill/drill.h"
#include "platform/history/history_location.h"
#include "platform/history/history_reading.h"
#include "platform/history/sqlite_history.h"
#include "platform/unicode/utf8proc_unicode.h"
#include "record/local_calendar.h"
#include "record/words_to_review.h"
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

constexpr std::int64_t kDayMs = 86'400'000;
constexpr std::int64_t kNoon20261201 = 1'796'126'400'000;  // 2026-12-01 12:00 UTC

// A clock the test moves: the history's moments come from it.
struct TestClock {
  std::int64_t now = kNoon20261201;
  HistoryClock clock() {
    return [this] { return now; };
  }
  std::int64_t today() const { return local_calendar_day(now); }
  void days_later(std::int64_t days) { now += days * kDayMs; }
};

std::vector<WordStanding> scheduled(const std::string& learner) {
  auto words = read_scheduled_words(history_path(), learner);
  if (const auto* why = std::get_if<std::string>(&words)) ADD_FAILURE() << *why;
  return std::get_if<std::vector<WordStanding>>(&words) != nullptr ? std::get<std::vector<WordStanding>>(words)
                                                                   : std::vector<WordStanding>{};
}

// The standing of `word` for `learner` as --history reads it: from the most
// missed words, or nothing.
std::optional<WordStanding> standing_of(const std::string& learner, const std::string& word, std::int64_t today) {
  auto summary = read_learner_summary(history_path(), learner, today);
  if (const auto* why = std::get_if<std::string>(&summary)) ADD_FAILURE() << *why;
  if (const auto* s = std::get_if<HistorySummary>(&summary))
    for (const WordStanding& w : s->most_missed)
      if (w.word == word) return w;
  return std::nullopt;
}

// Runs one review session of `learner` on the clock's day over the words
// due, every answer right or every answer wrong; returns the words it asked,
// in order, as the history keeps them (none when nothing is due).
std::vector<std::string> review(const std::string& learner, TestClock& clock, bool right) {
  const ReviewChoice choice = words_to_review(scheduled(learner), clock.today());
  auto list = review_as_own_list(choice.due, utf8proc_unicode());
  EXPECT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(list));
  auto& due = std::get<std::optional<OwnWordList>>(list);
  if (!due) return {};
  EXPECT_EQ(due->name, kReviewListName);
  HistoryDrill d(*due);
  SqliteHistory log(history_path(), learner, clock.clock());
  std::vector<std::string> entries;
  for (const std::string& w : due->words) entries.push_back(right ? w : "zzz");
  EXPECT_EQ(d.run(log, static_cast<int>(due->words.size()), entries), NextStep::results);
  EXPECT_EQ(log.finish(), std::nullopt);
  return choice.due;
}

TEST(HistoryDrill, TwoLearnersKeepTheirOwnSessionsAndSchedules) {
  testing::TemporaryState state;
  state.set_for_this_process();
  TestClock clock;
  HistoryDrill d(kWeekWords);
  const std::vector<std::string> words = d.next_words(4);
  std::vector<std::string> kept_words;  // as the history keeps them
  for (const std::string& w : words) kept_words.push_back(cp437_to_utf8(w));
  {
    SqliteHistory ann(history_path(), "Ann", clock.clock());
    ASSERT_EQ(d.run(ann, 2, {"x", words[1]}), NextStep::results);
    EXPECT_EQ(ann.finish(), std::nullopt);
    SqliteHistory ben(history_path(), "Ben", clock.clock());
    ASSERT_EQ(d.run(ben, 2, {words[2], "y"}), NextStep::results);
    EXPECT_EQ(ben.finish(), std::nullopt);
  }
  const HistoryRows rows = read_back(state.history_file());
  ASSERT_EQ(rows.sessions.size(), 2u);
  EXPECT_EQ(rows.sessions[0].learner, "Ann");
  EXPECT_EQ(rows.sessions[1].learner, "Ben");
  EXPECT_EQ(rows.sessions[0].words_came, "seen");
  EXPECT_EQ(words_to_review(scheduled("Ann"), clock.today()).due, std::vector<std::string>{kept_words[0]});
  EXPECT_EQ(words_to_review(scheduled("Ben"), clock.today()).due, std::vector<std::string>{kept_words[3]});
  EXPECT_TRUE(scheduled("Cy").empty());

  auto summary = read_learner_summary(history_path(), "Ann", clock.today());
  ASSERT_TRUE(std::holds_alternative<HistorySummary>(summary));
  const auto& ann = std::get<HistorySummary>(summary);
  ASSERT_EQ(ann.sessions.size(), 1u);
  EXPECT_EQ(ann.sessions[0].session.id, rows.sessions[0].id);
  EXPECT_EQ(ann.sessions[0].right, 1);
  ASSERT_EQ(ann.most_missed.size(), 1u);
  EXPECT_EQ(ann.most_missed[0].word, kept_words[0]);
  EXPECT_EQ(ann.most_missed[0].last_misspelling, "x");

  auto learners = read_learners(history_path(), clock.today());
  ASSERT_TRUE(std::holds_alternative<std::vector<LearnerSummary>>(learners));
  EXPECT_EQ(std::get<std::vector<LearnerSummary>>(learners),
            (std::vector<LearnerSummary>{{"Ann", 1, clock.now, 1}, {"Ben", 1, clock.now, 1}}));

  std::vector<std::pair<std::string, std::string>> streamed;  // learner, typed
  EXPECT_EQ(stream_answers(history_path(), "Ben",
                           [&](const SessionRow& s, const AnswerRow& a) {
                             streamed.emplace_back(s.learner, a.typed);
                             return true;
                           }),
            std::nullopt);
  EXPECT_EQ(streamed, (std::vector<std::pair<std::string, std::string>>{{"Ben", kept_words[2]}, {"Ben", "y"}}));
}

TEST(HistoryDrill, AMissedWordClimbsTheBoxesOnItsDueDaysAndIsLearnt) {
  testing::TemporaryState state;
  state.set_for_this_process();
  TestClock clock;
  HistoryDrill d(kWeekWords);
  const std::vector<std::string> words = d.next_words(1);
  {
    SqliteHistory log(history_path(), "Ann", clock.clock());
    ASSERT_EQ(d.run(log, 1, {"x"}), NextStep::results);
  }
  const std::string word = cp437_to_utf8(words[0]);
  EXPECT_EQ(standing_of("Ann", word, clock.today())->schedule, (ScheduleState{1, clock.today()}));
  // Right at once: box 2, due tomorrow; asked again the same evening it is not due.
  EXPECT_EQ(review("Ann", clock, true), std::vector<std::string>{word});
  EXPECT_EQ(standing_of("Ann", word, clock.today())->schedule, (ScheduleState{2, clock.today() + 1}));
  EXPECT_TRUE(review("Ann", clock, true).empty());
  // Then right on each due day: 1, 3, 7 and 16 days on.
  std::int64_t box = 2;
  for (std::int64_t wait : {1, 3, 7, 16}) {
    clock.days_later(wait - 1);
    EXPECT_TRUE(review("Ann", clock, true).empty()) << "a day early in box " << box;
    clock.days_later(1);
    EXPECT_EQ(review("Ann", clock, true), std::vector<std::string>{word}) << "due in box " << box;
    ++box;
    const std::optional<WordStanding> now = standing_of("Ann", word, clock.today());
    ASSERT_TRUE(now.has_value());
    if (box <= kLastBox) {
      EXPECT_EQ(now->schedule, (ScheduleState{box, clock.today() + kDaysInBox[box]}));
    } else {
      EXPECT_EQ(now->schedule.box, kLearnt);
    }
  }
  clock.days_later(100);
  EXPECT_TRUE(review("Ann", clock, true).empty()) << "a learnt word never comes back";
  EXPECT_EQ(standing_of("Ann", word, clock.today())->right, 5);
}

TEST(HistoryDrill, AMissInBoxFourSendsTheWordBackToBoxOne) {
  testing::TemporaryState state;
  state.set_for_this_process();
  TestClock clock;
  HistoryDrill d(kWeekWords);
  const std::string word = cp437_to_utf8(d.next_words(1)[0]);
  {
    SqliteHistory log(history_path(), "Ann", clock.clock());
    ASSERT_EQ(d.run(log, 1, {"x"}), NextStep::results);
  }
  review("Ann", clock, true);  // box 2
  clock.days_later(1);
  review("Ann", clock, true);  // box 3
  clock.days_later(3);
  review("Ann", clock, true);  // box 4
  EXPECT_EQ(standing_of("Ann", word, clock.today())->schedule, (ScheduleState{4, clock.today() + 7}));
  clock.days_later(7);
  EXPECT_EQ(review("Ann", clock, false), std::vector<std::string>{word});
  const std::optional<WordStanding> now = standing_of("Ann", word, clock.today());
  ASSERT_TRUE(now.has_value());
  EXPECT_EQ(now->schedule, (ScheduleState{1, clock.today()}));
  EXPECT_EQ(now->missed, 2);
  EXPECT_EQ(now->last_misspelling, "zzz");
  EXPECT_EQ(review("Ann", clock, true), std::vector<std::string>{word}) << "box 1 is due at once";
}

TEST(HistoryDrill, TheBuiltInListsAnswersCountAndHowTheWordsCameIsKept) {
  testing::TemporaryState state;
  state.set_for_this_process();
  TestClock clock;
  HeadlessHost host;
  Console console(host);
  console.set_width(80);
  console.seed_random(5.5);
  Settings settings{.speed = 1, .sound_off = 1};
  WordSource source;  // the built-in list
  {
    SqliteHistory log(history_path(), "Ann", clock.clock());
    host.type("1\rzzzz\r ");
    SessionRecord session;
    ASSERT_EQ(Drill(console, source, log, SpokenWords::say).run_drill_session(settings, session), NextStep::results);
    ASSERT_EQ(session.score, 0);
    EXPECT_EQ(log.finish(), std::nullopt);
  }
  const HistoryRows rows = read_back(state.history_file());
  ASSERT_EQ(rows.sessions.size(), 1u);
  EXPECT_EQ(rows.sessions[0].words_came, "seen and said");
  EXPECT_EQ(rows.sessions[0].list_name, "");
  ASSERT_EQ(rows.answers.size(), 1u);
  EXPECT_EQ(words_to_review(scheduled("Ann"), clock.today()).due, std::vector<std::string>{rows.answers[0].word});
}

// The same answers judged by an own list with and without --capitals, and
// the built-in list with it: the history keeps which sessions counted them.
TEST(HistoryDrill, CapitalsCountForAnOwnListOnlyWhenAskedAndTheSessionSaysSo) {
  struct Typed {
    std::string word;
    std::string entry;
    bool right_without;
    bool right_with;
  };
  const std::vector<Typed> table = {
      {"Christmas", "christmas", true, false}, {"Paris", "Paris", true, true},      {"Monday", "MONDAY", true, false},
      {"caf\x82", "cafe", false, false},       {"caf\x82", "CAF\x90", true, false}, {"gnome", "Gnome", true, false},
      {"Christmas", "Christmas", true, true},
  };
  testing::TemporaryState state;
  state.set_for_this_process();
  for (const bool capitals : {false, true}) {
    SCOPED_TRACE(capitals ? "with --capitals" : "without");
    for (const Typed& t : table) {
      SCOPED_TRACE(t.entry);
      HistoryDrill d(OwnWordList{"names.txt", {t.word}, {}, 0, "feedfacefeedface"});
      d.source.capitals_count = capitals;
      SqliteHistory log(history_path());
      ASSERT_EQ(d.run(log, 1, {t.entry}), NextStep::results);
      EXPECT_EQ(log.finish(), std::nullopt);
      EXPECT_EQ(d.session.score, (capitals ? t.right_with : t.right_without) ? 1 : 0);
    }
  }
  // The built-in words are judged as ever: the word one seed draws, missed
  // once, is right typed in capitals after the same seed.
  WordSource built_in;
  built_in.capitals_count = true;
  std::string drawn;
  for (const bool in_capitals : {false, true}) {
    HeadlessHost host;
    Console console(host);
    console.set_width(80);
    console.seed_random(5.5);
    SqliteHistory log(history_path());
    Settings settings{.speed = 1, .sound_off = 1};
    SessionRecord session;
    host.type("1\r" + (in_capitals ? to_upper(drawn) : std::string("zzzz")) + "\r ");
    ASSERT_EQ(Drill(console, built_in, log, SpokenWords::off).run_drill_session(settings, session), NextStep::results);
    EXPECT_EQ(log.finish(), std::nullopt);
    EXPECT_EQ(session.score, in_capitals ? 1 : 0);
    if (!in_capitals) drawn = session.missed_words[1];
  }
  ASSERT_FALSE(drawn.empty());

  const HistoryRows rows = read_back(state.history_file());
  ASSERT_EQ(rows.sessions.size(), 2 * table.size() + 2);
  for (std::size_t i = 0; i < rows.sessions.size(); ++i) {
    EXPECT_EQ(rows.sessions[i].capitals_counted, i >= table.size() && i < 2 * table.size()) << "session " << i;
  }
}

// What the history keeps current answer by answer is what the whole rows
// give: 1,200 answers of two learners over 60 days, four word files (two of
// one name), read back both ways.
TEST(HistoryDrill, WhatIsKeptCurrentIsWhatTheWholeRowsGive) {
  testing::TemporaryState state;
  state.set_for_this_process();
  TestClock clock;
  const std::string words[] = {"knight", "wrist", "caf\xC3\xA9", "gnome", "yacht", "rhythm", "isle", "debt"};
  const std::string lists[] = {"", "/home/a/year3/list.txt", "/home/a/year4/list.txt", "/home/a/animals.txt"};
  {
    SqliteHistory ann(history_path(), "Ann", clock.clock());
    SqliteHistory ben(history_path(), "Ben", clock.clock());
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t n) {
      seed = seed * 1'103'515'245u + 12'345u;
      return (seed >> 16) % n;
    };
    for (int session = 0; session < 120; ++session) {
      SqliteHistory& log = session % 3 == 0 ? ben : ann;
      const std::string& list = lists[next(4)];
      log.begin_session({10, list.empty() ? "" : "list.txt", "00c0ffee00c0ffee", list, SpokenWords::off, false});
      for (int a = 0; a < 10; ++a) {
        const std::string& word = words[next(8)];
        const bool right = next(3) != 0;
        log.record_answer({word, right ? word : word + "e", right, 50});
        clock.now += 60'000;
      }
      clock.now += static_cast<std::int64_t>(next(3)) * kDayMs / 2;  // up to a day between sessions
    }
    EXPECT_EQ(ann.finish(), std::nullopt);
    EXPECT_EQ(ben.finish(), std::nullopt);
  }
  const HistoryRows rows = read_back(state.history_file());
  ASSERT_EQ(rows.answers.size(), 1200u);
  for (const std::string learner : {"Ann", "Ben"}) {
    for (std::int64_t today : {clock.today() - 20, clock.today(), clock.today() + 5}) {
      auto kept = read_learner_summary(history_path(), learner, today);
      ASSERT_TRUE(std::holds_alternative<HistorySummary>(kept)) << std::get<std::string>(kept);
      EXPECT_EQ(std::get<HistorySummary>(kept), summarize(rows, learner, today, local_calendar_day))
          << learner << " on day " << today;
    }
    std::vector<WordStanding> from_rows;
    for (WordStanding& s : standings_from(answers_of(rows, learner), local_calendar_day))
      if (s.schedule.box != kNeverMissed) from_rows.push_back(std::move(s));
    EXPECT_EQ(scheduled(learner), from_rows) << learner;
  }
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
