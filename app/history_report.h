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
// of # and + where the locale cannot show them.
std::string history_listing(const HistoryRows& rows, bool block_characters);

// A header line, then one line an answer, oldest first (RFC 4180 quoting,
// CR LF line ends); moments in UTC, ISO 8601 with milliseconds.
std::string history_csv(const HistoryRows& rows);

}  // namespace orthix
