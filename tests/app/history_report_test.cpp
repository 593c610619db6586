// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The history's listing line by line (table, chart, most missed) and its CSV,
// which parses back to the same rows.
#include "app/history_report.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "record/review_schedule.h"

namespace orthix {
namespace {

// Milliseconds in one day. Dividing a moment by it drops the time of day: 1'797'775'380'000 /
// 86'400'000 is day 20807, and the 50'580'000 ms left over are 14:03. Days in these tests are such
// whole numbers counted from 1970.
constexpr std::int64_t kDay = 86'400'000;
constexpr std::int64_t k20261220At1403 = 1'797'775'380'000;  // 2026-12-20 14:03 UTC
constexpr std::int64_t k20261220 = k20261220At1403 / kDay;   // its calendar day
constexpr const char* kLearner = "Ann";

// Given to summarize() as its rule for turning a moment into a day. It must count days as
// k20261220 does, since each test passes `today` on that same scale.
std::int64_t utc_day(std::int64_t ms) { return calendar_day(ms, 0); }

// The listing of Ann's sessions in `rows` on 2026-12-22.
std::string listing(HistoryRows rows, bool blocks, std::int64_t today = k20261220 + 2) {
  // `rows` is a copy, so the caller's rows stay as they were. Filling in the learner here lets
  // tests write short session rows that stop after the list name and hash; without it those
  // sessions would belong to nobody and Ann's listing would be empty.
  for (SessionRow& s : rows.sessions)
    if (s.learner.empty()) s.learner = kLearner;
  return history_listing(summarize(rows, kLearner, today, utc_day), blocks);
}

// Three sessions: 3 of 4 on the built-in list, 1 of 2 on a file, 1 of 2.
HistoryRows prepared() {
  // Three sessions on three days in a row, the last one a minute later in the day, so its row
  // reads 14:04. The second list's name holds a comma and quotes, which a CSV must quote and
  // double, and it alone has a hash and a path.
  HistoryRows rows;
  rows.sessions = {{1, k20261220At1403, 4, "", "", kLearner, "seen"},
                   {2, k20261220At1403 + kDay, 2, "week, \"3\".txt", "00c0ffee00c0ffee", kLearner, "dictated", false,
                    "/home/ann/week, \"3\".txt"},
                   {3, k20261220At1403 + 2 * kDay + 60'000, 2, "", "", kLearner, "seen and said"}};
  // Whether an answer is right is passed in, not worked out from the two texts, so each row below
  // must state it consistently. The speed is 50 throughout.
  auto answer = [](std::int64_t session, std::int64_t at, std::string word, std::string typed, bool right) {
    return AnswerRow{session, at, std::move(word), std::move(typed), right, 50};
  };
  // The odd 123 ms are there for the CSV round trip: a writer or reader that dropped the
  // milliseconds would give back a different row.
  const std::int64_t t = k20261220At1403 + 5'123;
  rows.answers = {answer(1, t, "knight", "knight", true),
                  answer(1, t + 1, "wrist", "rist", false),
                  answer(1, t + 2, "gnome", "gnome", true),
                  answer(1, t + 3, "yacht", "yacht", true),
                  answer(2, t + kDay, "caf\xC3\xA9", "cafe", false),
                  answer(2, t + kDay + 1, "wrist", "wrist", true),
                  answer(3, t + 2 * kDay, "wrist", "wrist\"s", false),
                  answer(3, t + 2 * kDay + 1, "yacht", "yacht", true)};
  return rows;
}

// getline() drops the line feed and gives no extra element after the last one, while blank lines
// between sections stay as empty strings. An index into the result is therefore a line of the
// listing, with 0 as the heading.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Holds the time zone at UTC while a test runs, because the expected texts spell out clock times
// such as 14:03. The old value is put back afterwards, so tests that run later in the same process
// see the zone they started with.
class HistoryReport : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = getenv("TZ");
    // The value is copied into a string because setenv() may invalidate the pointer that getenv()
    // gave. An empty optional means TZ was not set at all, which differs from being set to an
    // empty text.
    saved_tz_ = tz != nullptr ? std::optional<std::string>(tz) : std::nullopt;
    setenv("TZ", "UTC", 1);
    // localtime_r() need not look at TZ again by itself, so a change of the variable is made known
    // to the C library at once.
    tzset();
  }
  void TearDown() override {
    // A variable that was unset has to be removed again; setting it to an empty text would not
    // restore the earlier state.
    if (saved_tz_) setenv("TZ", saved_tz_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> saved_tz_;
};

// Pins the whole listing, blank lines included. Sessions run newest first but the chart oldest
// first. A full bar is 20 cells, so 75 % fills 15 and 50 % fills 10. The word column is padded by
// characters, not bytes: the accented word has four characters in five bytes and still lines up.
// Words never missed appear in neither of the last two sections.
TEST_F(HistoryReport, ListsTheSessionsNewestFirstTheChartTheScheduleAndTheMostMissedWords) {
  EXPECT_EQ(
      lines(listing(prepared(), true)),
      (std::vector<std::string>{
          "Sessions of Ann, newest first: words right of the words chosen, and as a per cent",
          "  2026-12-22 14:04    1 of 2     50 %  seen and said built-in",
          "  2026-12-21 14:03    1 of 2     50 %  dictated      week, \"3\".txt",
          "  2026-12-20 14:03    3 of 4     75 %  seen          built-in",
          "",
          "The last 3 sessions, per cent of the words chosen spelled right",
          "  2026-12-20 14:03 "
          "|\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588     |   75 %",
          "  2026-12-21 14:03 |\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588          |   50 %",
          "  2026-12-22 14:04 |\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588          |   50 %",
          "",
          // wrist: missed, right on the next day (box 2, due the day after), missed again.
          "To review",
          "  box 1: 2, box 2: 0, box 3: 0, box 4: 0, box 5: 0",
          "  due today: 2, in the next 7 days: 2, learnt: 0",
          "",
          "Most missed words",
          "  Word           Missed  Right  Box     Last misspelt",
          "  wrist               2      1  1       wrist\"s",
          "  caf\xC3\xA9                1      0  1       cafe",
      }));
}

TEST_F(HistoryReport, ShowsOnlyTheLearnersOwnSessionsAndWords) {
  HistoryRows rows = prepared();
  // An answer row names no learner, only its session, so "zebra" is Ben's solely through session
  // 4. If answers were counted without looking up their session, Ann's most missed words would
  // change and the comparison below would fail.
  rows.sessions.push_back({4, k20261220At1403 + 3 * kDay, 1, "", "", "Ben", "seen"});
  rows.answers.push_back({4, k20261220At1403 + 3 * kDay, "zebra", "zebr", false, 50});
  const std::vector<std::string> ann = lines(listing(rows, false));
  EXPECT_EQ(ann, lines(listing(prepared(), false))) << "Ben's session changes nothing of Ann's";
  // Called directly because listing() always asks for Ann. Today is day 3 here, the day of Ben's
  // session.
  const std::string ben = history_listing(summarize(rows, "Ben", k20261220 + 3, utc_day), false);
  EXPECT_TRUE(
      ben.starts_with("Sessions of Ben, newest first: words right of the words chosen, and as a per cent\n"
                      "  2026-12-23 14:03    0 of 1      0 %  seen"))
      << ben;
  // The line feeds on both sides make this match a complete row, not a part of a longer one.
  EXPECT_NE(ben.find("\n  zebra               1      0  1       zebr\n"), std::string::npos) << ben;
  EXPECT_EQ(ben.find("wrist"), std::string::npos) << ben;
  EXPECT_EQ(history_listing(summarize(rows, "Cy", k20261220, utc_day), false),
            "No sessions of Cy yet: every answer of a drill is kept from now on.\n");
}

TEST_F(HistoryReport, TheMostMissedWordsShowTheirBoxOrLearnt) {
  HistoryRows rows;
  rows.sessions = {{1, k20261220At1403, 30, "", "", kLearner, "seen"}};
  // One hour into the given day, well clear of midnight, so the moment falls on exactly that
  // calendar day.
  auto at = [](std::int64_t day) { return (k20261220 + day) * kDay + 3'600'000; };
  // "bee": missed, then right when due five times (days 0, 1, 4, 11, 27): learnt.
  // "ant": missed, right on day 0 and 1: box 3, due on day 4.
  rows.answers.push_back({1, at(0), "bee", "be", false, 50});
  // Each right answer lands on the day the word is due: box 2 on day 1, box 3 on day 4, box 4 on
  // day 11, box 5 on day 27, after waits of 1, 3, 7 and 16 days. The extra millisecond puts day
  // 0's right answer after the miss of the same day.
  for (std::int64_t day : {0, 1, 4, 11, 27}) rows.answers.push_back({1, at(day) + 1, "bee", "bee", true, 50});
  rows.answers.push_back({1, at(0), "ant", "amt", false, 50});
  rows.answers.push_back({1, at(0) + 1, "ant", "ant", true, 50});
  rows.answers.push_back({1, at(1), "ant", "ant", true, 50});
  const std::vector<std::string> out = lines(listing(rows, false, k20261220 + 27));
  const auto most = std::find(out.begin(), out.end(), "Most missed words");
  ASSERT_NE(most, out.end());
  // The title, the header and two words. The exact count also proves that the section is the last
  // of the listing, so the offsets below stay in range.
  ASSERT_EQ(out.end() - most, 4);
  // Both words were missed once, and "ant" is expected first although the rows of "bee" were added
  // first.
  EXPECT_EQ(*(most + 2), "  ant                 1      2  3       amt");
  EXPECT_EQ(*(most + 3), "  bee                 1      5  learnt  be");
  const auto schedule = std::find(out.begin(), out.end(), "To review");
  ASSERT_NE(schedule, out.end());
  // A learnt word has left the boxes: "bee" counts only as learnt, and the single word in box 3 is
  // "ant".
  EXPECT_EQ(*(schedule + 1), "  box 1: 0, box 2: 0, box 3: 1, box 4: 0, box 5: 0");
  // "ant" was due on day 4 and today is day 27, so an overdue word counts as due today. The
  // seven-day figure includes it as well.
  EXPECT_EQ(*(schedule + 2), "  due today: 1, in the next 7 days: 1, learnt: 1");
}

TEST_F(HistoryReport, AListIsNamedByAsMuchOfItsPathAsTellsItFromAnotherOfTheSameName) {
  HistoryRows rows;
  const char* paths[] = {"/home/ann/year3/list.txt", "/home/ann/year4/list.txt", "/home/ann/animals.txt",
                         "/srv/a/words/list.txt"};
  // The sessions start a minute apart in the order of `paths`, so the listing shows them reversed:
  // out[1] is paths[3] and out[4] is paths[0]. The three files called list.txt need their folder
  // to be told apart, while animals.txt is unique and keeps its bare name. No answers are added,
  // hence the 0 of 1 in each row.
  for (std::int64_t i = 0; i < 4; ++i)
    rows.sessions.push_back(
        {i + 1, k20261220At1403 + i * 60'000, 1, "list.txt", "", kLearner, "seen", false, paths[i]});
  const std::vector<std::string> out = lines(listing(rows, false));
  ASSERT_GE(out.size(), 5u);
  EXPECT_TRUE(out[1].ends_with("  0 of 1      0 %  seen          words/list.txt, left early after 0 answers"))
      << out[1];
  EXPECT_TRUE(out[2].ends_with("  0 of 1      0 %  seen          animals.txt, left early after 0 answers")) << out[2];
  EXPECT_TRUE(out[3].ends_with("  0 of 1      0 %  seen          year4/list.txt, left early after 0 answers"))
      << out[3];
  EXPECT_TRUE(out[4].ends_with("  0 of 1      0 %  seen          year3/list.txt, left early after 0 answers"))
      << out[4];
}

TEST_F(HistoryReport, AListWithATitleIsNamedByItsTitle) {
  HistoryRows rows;
  // The titled session is the older one, so it is shown second. Its path still counts when names
  // are compared: the other session's file has the same last part, which is why that one is
  // expected with its folder, as ann/animals.kvtml.
  rows.sessions.push_back({1, k20261220At1403, 1, "en/animals", "", kLearner, "seen", false,
                           "/usr/share/apps/kvtml/en/animals.kvtml", false, "Animals \x1b[2J"});
  rows.sessions.push_back(
      {2, k20261220At1403 + 60'000, 1, "animals.kvtml", "", kLearner, "seen", false, "/home/ann/animals.kvtml"});
  const std::vector<std::string> out = lines(listing(rows, false));
  ASSERT_GE(out.size(), 3u);
  EXPECT_TRUE(out[1].ends_with("  seen          ann/animals.kvtml, left early after 0 answers")) << out[1];
  // A title comes from the file: shown by the rule for outside text.
  EXPECT_TRUE(out[2].ends_with("  seen          Animals \\x1B[2J, left early after 0 answers")) << out[2];
}

TEST_F(HistoryReport, OnlyTheLatestFiftySessionsAreListedWithAWordOnTheRest) {
  HistoryRows rows;
  // Session i starts i minutes after 14:03, so 51 gives 14:54 and 2 gives 14:05. With 51 sessions
  // exactly one, the oldest, is pushed out, the smallest case in which the closing remark must
  // appear.
  for (std::int64_t i = 1; i <= 51; ++i) rows.sessions.push_back({i, k20261220At1403 + i * 60'000, 1, "", ""});
  const std::vector<std::string> out = lines(listing(rows, false));
  ASSERT_GE(out.size(), 53u);
  EXPECT_TRUE(out[1].starts_with("  2026-12-20 14:54 ")) << out[1];    // session 51
  EXPECT_TRUE(out[50].starts_with("  2026-12-20 14:05 ")) << out[50];  // session 2
  EXPECT_EQ(out[51], "  and earlier ones: 'orthix --history --csv' has every answer");
  EXPECT_EQ(out[52], "");
}

// A bar has 20 cells with a half cell as its finest step. 43 % is 8.6 cells and draws eight and a
// half; 71 % is 14.2 cells and draws 14 with no half. The block form uses a half block where the
// ASCII form uses a plus sign.
TEST_F(HistoryReport, TheChartHasHalfCellsAndAnAsciiFormAndShowsOnlyTheLastTwenty) {
  HistoryRows rows;
  // 22 sessions; session i has i % 8 of 7 right: 14 %, 29 %, 43 %, ...
  for (std::int64_t i = 1; i <= 22; ++i) {
    rows.sessions.push_back({i, k20261220At1403 + i * 60'000, 7, "", ""});
    // The first i % 8 answers are right and the others wrong. The answers all carry moment 0, so
    // the times in the chart can only come from the session rows.
    for (std::int64_t a = 0; a < 7; ++a) rows.answers.push_back({i, 0, "w", "w", a < (i % 8), 50});
  }
  const std::vector<std::string> blocks = lines(listing(rows, true));
  const std::vector<std::string> ascii = lines(listing(rows, false));
  // Of 22 sessions the chart drops the first two, so the line at chart + n belongs to session n +
  // 2. Session 8 is at chart + 6 with 8 % 8 = 0 right, an empty bar.
  const auto chart = std::find(ascii.begin(), ascii.end(),
                               "The last 20 sessions, per cent of the words chosen spelled right");
  ASSERT_NE(chart, ascii.end());
  // Session 3 is the first charted: 3 of 7 is 43 %, 8 cells and a half.
  EXPECT_EQ(*(chart + 1), "  2026-12-20 14:06 |########+           |   43 %");
  EXPECT_EQ(*(chart + 3), "  2026-12-20 14:08 |##############      |   71 %");  // 5 of 7
  EXPECT_EQ(*(chart + 4), "  2026-12-20 14:09 |#################   |   86 %");  // 6 of 7
  EXPECT_EQ(*(chart + 5), "  2026-12-20 14:10 |####################|  100 %");
  EXPECT_EQ(*(chart + 6), "  2026-12-20 14:11 |                    |    0 %");
  EXPECT_EQ(*(chart + 20), "  2026-12-20 14:25 |#################   |   86 %");  // session 22: 6 of 7
  EXPECT_EQ(*(chart + 21), "");
  const auto block_chart = std::find(blocks.begin(), blocks.end(),
                                     "The last 20 sessions, per cent of the words chosen spelled right");
  ASSERT_NE(block_chart, blocks.end());
  EXPECT_EQ(*(block_chart + 1),
            "  2026-12-20 14:06 |\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u258C           |   43 %");
}

TEST_F(HistoryReport, ShowsTenMostMissedWordsAndSaysWhenThereIsNoHistory) {
  // Without sessions the listing is this one sentence, with no headings for empty sections.
  EXPECT_EQ(listing({}, true), "No sessions of Ann yet: every answer of a drill is kept from now on.\n");
  HistoryRows rows;
  rows.sessions = {{1, k20261220At1403, 12, "", ""}};
  // Word n missed n times (n = 1 to 12), never right.
  for (int n = 1; n <= 12; ++n)
    for (int m = 0; m < n; ++m) rows.answers.push_back({1, 0, "w" + std::to_string(100 + n), "x", false, 50});
  const std::vector<std::string> out = lines(listing(rows, true));
  const auto most = std::find(out.begin(), out.end(), "Most missed words");
  ASSERT_NE(most, out.end());
  ASSERT_EQ(out.end() - most, 12);  // the title, the header and ten words
  EXPECT_EQ(*(most + 2), "  w112               12      0  1       x");
  EXPECT_EQ(*(most + 11), "  w103                3      0  1       x");
}

TEST_F(HistoryReport, ASessionLeftEarlySaysSoAndOneSessionIsOne) {
  // Three words chosen, one answered right, then Q.
  HistoryRows rows;
  // The share is taken of the words chosen, not of those answered: 1 of 3 is 33 %, or 6.6 cells,
  // drawn as six and a half. The row does not say how the words came, so that column stays blank
  // but keeps its width.
  rows.sessions = {{1, k20261220At1403, 3, "", ""}};
  // A word that was right at its first answer does not enter the schedule, so the five boxes stay
  // at 0.
  rows.answers = {{1, k20261220At1403 + 5'000, "knight", "knight", true, 50}};
  EXPECT_EQ(lines(listing(rows, false)),
            (std::vector<std::string>{
                "Sessions of Ann, newest first: words right of the words chosen, and as a per cent",
                "  2026-12-20 14:03    1 of 3     33 %                built-in, left early after 1 answer",
                "",
                "The last session, per cent of the words chosen spelled right",
                "  2026-12-20 14:03 |######+             |   33 %",
                "",
                "To review",
                "  box 1: 0, box 2: 0, box 3: 0, box 4: 0, box 5: 0",
                "  due today: 0, in the next 7 days: 0, learnt: 0",
                "",
                "Most missed words",
                "  none: every answer was right",
            }));

  // Left before the first answer: no answer to judge the words by.
  rows.answers.clear();
  // With the answers cleared, the first session has none either, so both rows say 0 answers. The
  // chart's title changes from "The last session" to "The last 2 sessions".
  rows.sessions.push_back({2, k20261220At1403 + 60'000, 2, "", ""});
  const std::vector<std::string> out = lines(listing(rows, false));
  // Heading, two sessions, blank, chart title, two bars, blank, three schedule lines, blank, title
  // and remark make 14, so out[13] is the last line.
  ASSERT_EQ(out.size(), 14u);
  EXPECT_EQ(out[1], "  2026-12-20 14:04    0 of 2      0 %                built-in, left early after 0 answers");
  EXPECT_EQ(out[2], "  2026-12-20 14:03    0 of 3      0 %                built-in, left early after 0 answers");
  EXPECT_EQ(out[4], "The last 2 sessions, per cent of the words chosen spelled right");
  EXPECT_EQ(out[13], "  none: no answer was given yet");
}

TEST_F(HistoryReport, ASessionNotKeptWholeIsMarkedAndNotSaidLeftEarly) {
  HistoryRows rows;
  // The last `true` marks the session as incomplete. One answer to three chosen words would
  // otherwise read as left early; the mark replaces that remark, while the share is still counted
  // over the three words.
  rows.sessions = {{1, k20261220At1403, 3, "", "", kLearner, "seen", false, "", true}};
  rows.answers = {{1, k20261220At1403 + 5'000, "knight", "knight", true, 50}};
  const std::vector<std::string> out = lines(listing(rows, false));
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[1], "  2026-12-20 14:03    1 of 3     33 %  seen          built-in  (incomplete)");
}

TEST_F(HistoryReport, OutsideNamesAreShownSafely) {
  HistoryRows rows;
  rows.sessions = {{1, k20261220At1403, 1, "a\x1B[2J.txt", "", "Ann\x07", "seen"}};
  rows.answers = {{1, k20261220At1403 + 5'000, "kn\x1Bight", "kn\x1B]0;x\x07", false, 50}};
  // The learner is looked up by the raw name, control character included; only the text that is
  // printed has it spelled out as \x07.
  const std::string out = history_listing(summarize(rows, "Ann\x07", k20261220, utc_day), false);
  EXPECT_EQ(out.find('\x1B'), std::string::npos) << out;
  EXPECT_EQ(out.find('\x07'), std::string::npos) << out;
  EXPECT_TRUE(out.starts_with("Sessions of Ann\\x07, newest first")) << out;
  EXPECT_NE(out.find("a\\x1B[2J.txt"), std::string::npos) << out;
  EXPECT_EQ(history_listing(summarize(rows, "Cy\x1B", k20261220, utc_day), false),
            "No sessions of Cy\\x1B yet: every answer of a drill is kept from now on.\n");
}

// RFC 4180 fields of one CSV text.
std::vector<std::vector<std::string>> parse_csv(const std::string& text) {
  // Starting with one record that holds one empty field means back().back() exists from the first
  // character on. A comma adds a field and a line end adds a record, each empty and ready to be
  // filled.
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes a doubled quote stands for one, and the second is skipped so that it does
      // not close the field. Commas and line ends there are plain text: "a,""b""" reads as the
      // single field a,"b".
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        records.back().back() += '"';
        ++i;
      } else if (c == '"') quoted = false;
      else records.back().back() += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      records.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      records.emplace_back(1);
      ++i;
    } else records.back().back() += c;
  }
  // The line end after the last row has already opened a new record with one empty field. It is no
  // row of the file and would upset the count of records.
  if (records.back() == std::vector<std::string>(1)) records.pop_back();
  return records;
}

std::int64_t utc_ms(const std::string& iso) {
  std::tm t{};
  int ms = 0;
  // All seven numbers must be read. EXPECT is used because ASSERT returns without a value, which a
  // function that returns a number cannot do.
  EXPECT_EQ(std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%d.%dZ", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                        &t.tm_sec, &ms),
            7)
      << iso;
  // A std::tm counts years from 1900 and months from 0. timegm() reads it as UTC whatever TZ says,
  // so "2026-12-20T14:03:05.123Z" gives 1'797'775'385'123.
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  return static_cast<std::int64_t>(timegm(&t)) * 1000 + ms;
}

TEST_F(HistoryReport, TheCsvParsesBackToTheSameRows) {
  const HistoryRows rows = prepared();
  const auto records = parse_csv(history_csv(rows));
  ASSERT_EQ(records.size(), rows.answers.size() + 1);
  EXPECT_EQ(records[0],
            (std::vector<std::string>{"session", "session_started", "list", "list_hash", "word_count", "answered_at",
                                      "word", "typed", "right", "speed", "learner", "words_came", "capitals_counted",
                                      "list_path", "session_incomplete"}));
  HistoryRows back;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const auto& r = records[i];
    // Checked before the fields are used, since a shorter record would be read past its end.
    ASSERT_EQ(r.size(), 15u) << i;
    // The CSV repeats the session's data in each answer's row. The built-in list has an empty name
    // in the rows but is written as "built-in", so it is turned back here.
    const SessionRow session{
        std::stoll(r[0]), utc_ms(r[1]), std::stoll(r[4]), r[2] == "built-in" ? "" : r[2], r[3], r[10], r[11],
        r[12] == "1",     r[13],        r[14] == "1"};
    // Only the latest session is compared, which is enough because the answers of one session
    // stand together. A session without answers would leave no row to rebuild it from.
    if (back.sessions.empty() || back.sessions.back().id != session.id) back.sessions.push_back(session);
    back.answers.push_back({std::stoll(r[0]), utc_ms(r[5]), r[6], r[7], r[8] == "1", std::stoll(r[9])});
  }
  EXPECT_EQ(back, rows);
}

// A typed answer as a CSV field, and the field as it is written.
struct CsvFieldCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // differ from case to case.
  const char* label;
  std::string typed;
  std::string written;
};

// GoogleTest finds this by the type of its argument and prints the label, so control characters in
// a case do not reach the test output.
void PrintTo(const CsvFieldCase& c, std::ostream* os) { *os << c.label; }

class CsvField : public ::testing::TestWithParam<CsvFieldCase> {};

// The field of the typed answer in the one answer row of a CSV.
std::string typed_field_written(const std::string& typed, CsvFor where) {
  HistoryRows rows;
  rows.sessions = {{1, k20261220At1403, 1, "", ""}};
  rows.answers = {{1, k20261220At1403, "knight", typed, false, 50}};
  const std::string csv = history_csv(rows, where);
  // The two forms end their lines differently, and the offsets below depend on the length of the
  // line end.
  const std::string line_end = where == CsvFor::terminal ? "\n" : "\r\n";
  const std::size_t row = csv.find(line_end) + line_end.size();
  // After "...,knight," and before ",0,50,,,0,,0" and the line end.
  const std::size_t begin = csv.find(",knight,", row) + 8;
  // The end is counted back from the end of the text, since the typed answer may itself hold
  // commas, quotes or line ends. The known tail is right, speed, learner, how the words came,
  // capitals, path and incomplete, with three of them empty.
  const std::size_t end = csv.size() - line_end.size() - std::string(",0,50,,,0,,0").size();
  return csv.substr(begin, end - begin);
}

TEST_P(CsvField, IsNeutralisedAsASpreadsheetNeedsAndQuotedOnlyWhenItMust) {
  EXPECT_EQ(typed_field_written(GetParam().typed, CsvFor::file), GetParam().written);
}

// A leading =, +, -, @, tab or carriage return gets an apostrophe in front, and the field is then
// quoted. The same sign further in changes nothing. Quotes are doubled after that, so ="x" is
// written as "'=""x""". The escape character is quoted but kept as it is in a file.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvField,
    ::testing::Values(CsvFieldCase{"plain", "knite", "knite"}, CsvFieldCase{"formula", "=1+2", "\"'=1+2\""},
                      CsvFieldCase{"plus", "+cmd", "\"'+cmd\""}, CsvFieldCase{"minus", "-2+3", "\"'-2+3\""},
                      CsvFieldCase{"at", "@SUM(A1)", "\"'@SUM(A1)\""}, CsvFieldCase{"tab", "\tx", "\"'\tx\""},
                      CsvFieldCase{"carriage_return", "\rx", "\"'\rx\""},
                      CsvFieldCase{"inside_is_no_formula", "a=1", "a=1"},
                      CsvFieldCase{"quote_and_formula", "=\"x\"", "\"'=\"\"x\"\"\""},
                      CsvFieldCase{"comma", "a,b", "\"a,b\""}, CsvFieldCase{"escape", "a\x1B[2J", "\"a\x1B[2J\""}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

TEST(CsvOnATerminal, ShowsControlCharactersAndEndsLinesInALineFeed) {
  // Once the control characters are spelled out, nothing is left that calls for quotes, and the
  // line break inside the answer no longer splits the row. The apostrophe before a formula is kept
  // in this form too.
  EXPECT_EQ(typed_field_written("a\x1B[2J\r\nb", CsvFor::terminal), "a\\x1B[2J\\x0D\\x0Ab");
  EXPECT_EQ(typed_field_written("=1+2", CsvFor::terminal), "\"'=1+2\"");
}

TEST(CsvListName, AFormulaFileNameIsNeutralisedToo) {
  HistoryRows rows;
  rows.sessions = {{1, k20261220At1403, 1, "=1+1.txt", "00c0ffee00c0ffee"}};
  rows.answers = {{1, k20261220At1403, "knight", "knight", true, 50}};
  // The comma in front and the hash behind show that the match is the complete list column.
  EXPECT_NE(history_csv(rows).find(",\"'=1+1.txt\",00c0ffee00c0ffee,"), std::string::npos) << history_csv(rows);
}

TEST_F(HistoryReport, TheCsvWritesEachMomentAsTheCLibraryDoes) {
  // Moments on both sides of a second, of 1970 and of leap days. 4'107'542'399'999 is the last
  // millisecond of 2100-02-28, in a year that divides by four but has no 29 February.
  const std::int64_t moments[] = {0,
                                  -1,
                                  999,
                                  1000,
                                  951'782'400'000 /* 2000-02-29 */,
                                  4'107'542'399'999,
                                  k20261220At1403 + 59'999,
                                  -86'400'001,
                                  253'402'300'799'999 /* 9999-12-31 */};
  HistoryRows rows;
  rows.sessions = {{1, 0, 1, "", ""}};
  for (const std::int64_t ms : moments) rows.answers.push_back({1, ms, "w", "w", true, 50});
  const auto records = parse_csv(history_csv(rows));
  ASSERT_EQ(records.size(), std::size(moments) + 1);
  for (std::size_t i = 0; i < std::size(moments); ++i) {
    const std::int64_t ms = moments[i];
    // Division in C++ rounds toward zero, which is wrong before 1970, so the milliseconds are
    // first brought into 0 to 999 and taken off. For -1 they are 999, leaving -1000 / 1000 = -1,
    // that is 1969-12-31T23:59:59.999Z.
    const std::time_t seconds = static_cast<std::time_t>((ms - ((ms % 1000) + 1000) % 1000) / 1000);
    std::tm t{};
    gmtime_r(&seconds, &t);
    char expected[40];
    const std::size_t n = std::strftime(expected, sizeof expected, "%Y-%m-%dT%H:%M:%S", &t);
    // strftime() returned the length without the closing zero, so the milliseconds are written
    // right over that zero.
    std::snprintf(expected + n, sizeof expected - n, ".%03dZ", static_cast<int>(((ms % 1000) + 1000) % 1000));
    EXPECT_EQ(records[i + 1][5], expected) << ms;
  }
}

}  // namespace
}  // namespace orthix
