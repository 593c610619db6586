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

namespace orthix {
namespace {

constexpr std::int64_t kDay = 86'400'000;
constexpr std::int64_t k20261220At1403 = 1'797'775'380'000;  // 2026-12-20 14:03 UTC

// Three sessions: 3 of 4 on the built-in list, 1 of 2 on a file, 1 of 2.
HistoryRows prepared() {
  HistoryRows rows;
  rows.sessions = {{1, k20261220At1403, 4, "", ""},
                   {2, k20261220At1403 + kDay, 2, "week, \"3\".txt", "00c0ffee00c0ffee"},
                   {3, k20261220At1403 + 2 * kDay + 60'000, 2, "", ""}};
  auto answer = [](std::int64_t session, std::int64_t at, std::string word, std::string typed, bool right) {
    return AnswerRow{session, at, std::move(word), std::move(typed), right, 50};
  };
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

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

class HistoryReport : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = getenv("TZ");
    saved_tz_ = tz != nullptr ? std::optional<std::string>(tz) : std::nullopt;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    if (saved_tz_) setenv("TZ", saved_tz_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> saved_tz_;
};

TEST_F(HistoryReport, ListsTheSessionsNewestFirstTheChartAndTheMostMissedWords) {
  EXPECT_EQ(
      lines(history_listing(prepared(), true)),
      (std::vector<std::string>{
          "Sessions, newest first: words right of the words chosen, and as a per cent",
          "  2026-12-22 14:04    1 of 2     50 %  built-in",
          "  2026-12-21 14:03    1 of 2     50 %  week, \"3\".txt",
          "  2026-12-20 14:03    3 of 4     75 %  built-in",
          "",
          "The last 3 sessions, per cent of the words chosen spelled right",
          "  2026-12-20 14:03 "
          "|\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588     |   75 %",
          "  2026-12-21 14:03 |\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588          |   50 %",
          "  2026-12-22 14:04 |\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588          |   50 %",
          "",
          "Most missed words",
          "  Word           Missed  Right",
          "  wrist               2      1",
          "  caf\xC3\xA9                1      0",
      }));
}

TEST_F(HistoryReport, TheChartHasHalfCellsAndAnAsciiFormAndShowsOnlyTheLastTwenty) {
  HistoryRows rows;
  // 22 sessions; session i has i % 8 of 7 right: 14 %, 29 %, 43 %, ...
  for (std::int64_t i = 1; i <= 22; ++i) {
    rows.sessions.push_back({i, k20261220At1403 + i * 60'000, 7, "", ""});
    for (std::int64_t a = 0; a < 7; ++a) rows.answers.push_back({i, 0, "w", "w", a < (i % 8), 50});
  }
  const std::vector<std::string> blocks = lines(history_listing(rows, true));
  const std::vector<std::string> ascii = lines(history_listing(rows, false));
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
  EXPECT_EQ(history_listing({}, true), "No sessions yet: every answer of a drill is kept from now on.\n");
  HistoryRows rows;
  rows.sessions = {{1, k20261220At1403, 12, "", ""}};
  // Word n missed n times (n = 1 to 12), never right.
  for (int n = 1; n <= 12; ++n)
    for (int m = 0; m < n; ++m) rows.answers.push_back({1, 0, "w" + std::to_string(100 + n), "x", false, 50});
  const std::vector<std::string> out = lines(history_listing(rows, true));
  const auto most = std::find(out.begin(), out.end(), "Most missed words");
  ASSERT_NE(most, out.end());
  ASSERT_EQ(out.end() - most, 12);  // the title, the header and ten words
  EXPECT_EQ(*(most + 2), "  w112               12      0");
  EXPECT_EQ(*(most + 11), "  w103                3      0");
}

TEST_F(HistoryReport, ASessionLeftEarlySaysSoAndOneSessionIsOne) {
  // Three words chosen, one answered right, then Q.
  HistoryRows rows;
  rows.sessions = {{1, k20261220At1403, 3, "", ""}};
  rows.answers = {{1, k20261220At1403 + 5'000, "knight", "knight", true, 50}};
  EXPECT_EQ(lines(history_listing(rows, false)),
            (std::vector<std::string>{
                "Sessions, newest first: words right of the words chosen, and as a per cent",
                "  2026-12-20 14:03    1 of 3     33 %  built-in, left early after 1 answer",
                "",
                "The last session, per cent of the words chosen spelled right",
                "  2026-12-20 14:03 |######+             |   33 %",
                "",
                "Most missed words",
                "  none: every answer was right",
            }));

  // Left before the first answer: no answer to judge the words by.
  rows.answers.clear();
  rows.sessions.push_back({2, k20261220At1403 + 60'000, 2, "", ""});
  const std::vector<std::string> out = lines(history_listing(rows, false));
  ASSERT_EQ(out.size(), 10u);
  EXPECT_EQ(out[1], "  2026-12-20 14:04    0 of 2      0 %  built-in, left early after 0 answers");
  EXPECT_EQ(out[2], "  2026-12-20 14:03    0 of 3      0 %  built-in, left early after 0 answers");
  EXPECT_EQ(out[4], "The last 2 sessions, per cent of the words chosen spelled right");
  EXPECT_EQ(out[9], "  none: no answer was given yet");
}

// RFC 4180 fields of one CSV text.
std::vector<std::vector<std::string>> parse_csv(const std::string& text) {
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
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
  if (records.back() == std::vector<std::string>(1)) records.pop_back();
  return records;
}

std::int64_t utc_ms(const std::string& iso) {
  std::tm t{};
  int ms = 0;
  EXPECT_EQ(std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%d.%dZ", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                        &t.tm_sec, &ms),
            7)
      << iso;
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
                                      "word", "typed", "right", "speed", "session_incomplete"}));
  HistoryRows back;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const auto& r = records[i];
    ASSERT_EQ(r.size(), 11u) << i;
    const SessionRow session{std::stoll(r[0]), utc_ms(r[1]), std::stoll(r[4]), r[2] == "built-in" ? "" : r[2], r[3],
                             r[10] == "1"};
    if (back.sessions.empty() || back.sessions.back().id != session.id) back.sessions.push_back(session);
    back.answers.push_back({std::stoll(r[0]), utc_ms(r[5]), r[6], r[7], r[8] == "1", std::stoll(r[9])});
  }
  EXPECT_EQ(back, rows);
}

// A typed answer as a CSV field, and the field as it is written.
struct CsvFieldCase {
  const char* label;
  std::string typed;
  std::string written;
};

void PrintTo(const CsvFieldCase& c, std::ostream* os) { *os << c.label; }

class CsvField : public ::testing::TestWithParam<CsvFieldCase> {};

// The field of the typed answer in the one answer row of a CSV.
std::string typed_field_written(const std::string& typed, CsvFor where) {
  HistoryRows rows;
  rows.sessions = {{1, k20261220At1403, 1, "", ""}};
  rows.answers = {{1, k20261220At1403, "knight", typed, false, 50}};
  const std::string csv = history_csv(rows, where);
  const std::string line_end = where == CsvFor::terminal ? "\n" : "\r\n";
  const std::size_t row = csv.find(line_end) + line_end.size();
  // After "...,knight," and before ",0,50,0" and the line end.
  const std::size_t begin = csv.find(",knight,", row) + 8;
  const std::size_t end = csv.size() - line_end.size() - std::string(",0,50,0").size();
  return csv.substr(begin, end - begin);
}

TEST_P(CsvField, IsNeutralisedAsASpreadsheetNeedsAndQuotedOnlyWhenItMust) {
  EXPECT_EQ(typed_field_written(GetParam().typed, CsvFor::file), GetParam().written);
}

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
  EXPECT_EQ(typed_field_written("a\x1B[2J\r\nb", CsvFor::terminal), "a\\x1B[2J\\x0D\\x0Ab");
  EXPECT_EQ(typed_field_written("=1+2", CsvFor::terminal), "\"'=1+2\"");
}

TEST(CsvListName, AFormulaFileNameIsNeutralisedToo) {
  HistoryRows rows;
  rows.sessions = {{1, k20261220At1403, 1, "=1+1.txt", "00c0ffee00c0ffee"}};
  rows.answers = {{1, k20261220At1403, "knight", "knight", true, 50}};
  EXPECT_NE(history_csv(rows).find(",\"'=1+1.txt\",00c0ffee00c0ffee,"), std::string::npos) << history_csv(rows);
}

}  // namespace
}  // namespace orthix
