// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What `orthix --history` prints: the sessions newest first, a bar chart of
// the last 20, the ten most missed words; and `--history --csv`, every answer
// as one CSV row for a spreadsheet.
#pragma once

#include <string>

#include "record/history_rows.h"

namespace orthix {

inline constexpr std::size_t kChartedSessions = 20;
inline constexpr std::size_t kMostMissedShown = 10;

// Dates and times in the local time zone. Bars of block characters (█ ▌), or
// of # and + where the locale cannot show them. List names and words are
// shown by the rule for outside text; a session not kept whole says so.
std::string history_listing(const HistoryRows& rows, bool block_characters);

// Where the CSV goes: a file or pipe gets the data exact; a terminal gets
// the control characters in it shown as \xHH, never raw, and lines ending
// in a line feed alone.
enum class CsvFor { file, terminal };

// A header line, then one line an answer, oldest first (RFC 4180 quoting,
// CR LF line ends); moments in UTC, ISO 8601 with milliseconds. A field
// that begins with =, +, -, @, a tab or a carriage return has a ' put
// before it inside its quotes, so a spreadsheet takes it as text, never as
// a formula.
std::string history_csv(const HistoryRows& rows, CsvFor where = CsvFor::file);

}  // namespace orthix
