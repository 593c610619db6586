// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What `orthix --history` prints: a learner's latest sessions newest first, a
// bar chart of the last 20, the review's schedule and the ten most missed
// words; and `--history --csv`, every answer as one CSV row for a
// spreadsheet.
#pragma once

#include <cstdint>
#include <string>

#include "record/history_rows.h"
#include "record/history_summary.h"

namespace orthix {

inline constexpr std::size_t kChartedSessions = 20;

// Dates and times in the local time zone. Bars of block characters (█ ▌), or
// of # and + where the locale cannot show them. Learner and list names,
// words and misspellings are shown by the rule for outside text; a session
// not kept whole says so.
std::string history_listing(const HistorySummary& summary, bool block_characters);

// Where the CSV goes: a file or pipe gets the data exact; a terminal gets
// the control characters in it shown as \xHH, never raw, and lines ending
// in a line feed alone.
enum class CsvFor { file, terminal };

// The CSV: a header line, then one line an answer, oldest first (RFC 4180
// quoting, CR LF line ends); moments in UTC, ISO 8601 with milliseconds. A
// field that begins with =, +, -, @, a tab or a carriage return has a ' put
// before it inside its quotes, so a spreadsheet takes it as text, never as
// a formula.
std::string history_csv_header(CsvFor where = CsvFor::file);
// One answer's line, with its session's columns, added to `out`.
void append_csv_line(std::string& out, const SessionRow& session, const AnswerRow& answer, CsvFor where = CsvFor::file);
// The same with the session's columns made once for all its answers.
struct CsvSessionColumns {
  std::int64_t id = 0;
  std::string before;  // from the session's start to its count, and the comma after
  std::string after;   // from the comma after the speed to the line end
};
CsvSessionColumns csv_session_columns(const SessionRow& session, CsvFor where = CsvFor::file);
void append_csv_line(std::string& out, const CsvSessionColumns& session, const AnswerRow& answer,
                     CsvFor where = CsvFor::file);
// The header and every answer of `rows`.
std::string history_csv(const HistoryRows& rows, CsvFor where = CsvFor::file);

}  // namespace orthix
