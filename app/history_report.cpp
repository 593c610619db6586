// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The history's listing and CSV (see history_report.h).
#include "app/history_report.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

#include "app/list_names.h"
#include "console/shown_text.h"
#include "record/local_calendar.h"

namespace orthix {
namespace {

constexpr int kBarCells = 20;  // 100 %, 5 % a cell

std::string local_minute(std::int64_t ms) { return local_time_text(ms, "%Y-%m-%d %H:%M"); }

// `value` in decimal, at least `width` digits.
void append_number(std::string& out, std::int64_t value, int width = 1) {
  if (value < 0) out += '-';
  // The magnitude in unsigned arithmetic: the most negative value has one.
  std::uint64_t rest = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char digits[20];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest > 0 || n < width);
  while (n > 0) out += digits[--n];
}

// A moment in UTC, ISO 8601 with milliseconds, written digit by digit: the
// CSV writes a moment a row, faster than through gmtime and strftime.
void append_utc_moment(std::string& out, std::int64_t ms) {
  const std::int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  const std::int64_t days = seconds >= 0 ? seconds / 86'400 : -((-seconds + 86'399) / 86'400);
  const std::int64_t of_day = seconds - days * 86'400;
  const CivilDate date = civil_date(days);
  append_number(out, date.year, 4);
  out += '-';
  append_number(out, date.month, 2);
  out += '-';
  append_number(out, date.day, 2);
  out += 'T';
  append_number(out, of_day / 3600, 2);
  out += ':';
  append_number(out, of_day / 60 % 60, 2);
  out += ':';
  append_number(out, of_day % 60, 2);
  out += '.';
  append_number(out, ms - seconds * 1000, 3);
  out += 'Z';
}

std::string list_title(const SessionRow& s) { return s.list_name.empty() ? "built-in" : s.list_name; }

// "1 word", "2 words".
std::string counted(std::int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// A session ended (Q, Ctrl-C, a closed terminal) before its last word.
// An incomplete session may have lost answers it had, so it is not said to
// have been left early.
std::string left_early(const SessionScore& s) {
  if (s.session.incomplete || s.answered >= s.session.word_count) return "";
  return ", left early after " + counted(s.answered, "answer", "answers");
}

// The longest word the table of most missed words shows whole.
constexpr std::size_t kLongestWordShown = 40;

// Pads a UTF-8 text to `width` characters.
std::string padded(const std::string& text, std::size_t width) {
  const auto characters = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  return characters >= width ? text : text + std::string(width - characters, ' ');
}

std::string bar(std::int64_t percent, bool blocks) {
  std::string cells;
  const std::int64_t whole = std::clamp<std::int64_t>(percent, 0, 100) / 5;
  for (std::int64_t i = 0; i < whole; ++i) cells += blocks ? "\u2588" : "#";
  int shown = static_cast<int>(whole);
  if (percent % 5 >= 3 && whole < kBarCells) {
    cells += blocks ? "\u258C" : "+";
    ++shown;
  }
  return cells + std::string(static_cast<std::size_t>(kBarCells - shown), ' ');
}

// A spreadsheet takes a field that begins so as a formula.
bool starts_formula(const std::string& text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string csv_field(const std::string& text, CsvFor where) {
  std::string content = where == CsvFor::terminal ? shown_text(text, kUnshortened) : text;
  const bool formula = starts_formula(text);
  // Quoted also for any other control character, which a spreadsheet then
  // keeps as text.
  const bool plain = std::none_of(content.begin(), content.end(), [](char c) {
    return c == ',' || c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  if (!formula && plain) return content;
  std::string quoted = formula ? "\"'" : "\"";
  for (const char c : content) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::int64_t percent_of(const SessionScore& s) {
  const std::int64_t count = s.session.word_count;
  return count > 0 ? (200 * s.right + count) / (2 * count) : 0;  // of the count asked, rounded half up
}

// A list by its own title (a KVTML file's), else by as much of its path as
// tells it from the others.
std::string list_of(const SessionRow& s, const std::vector<std::string>& all_paths) {
  if (!s.list_title.empty()) return s.list_title;
  return s.list_path.empty() ? list_title(s) : list_shown(s.list_path, all_paths);
}

// How the words came, and whether capitals counted; blank where an older
// file did not keep it.
std::string how_asked(const SessionRow& s) { return s.words_came + (s.capitals_counted ? ", capitals" : ""); }

std::string session_table(const HistorySummary& summary) {
  char line[160];
  std::string out = "Sessions of " + shown_text(summary.learner) +
                    ", newest first: words right of the words chosen, and as a per cent\n";
  for (const SessionScore& s : summary.sessions) {
    std::snprintf(line, sizeof line, "  %s  %3lld of %-3lld %4lld %%  ", local_minute(s.session.started_ms).c_str(),
                  static_cast<long long>(s.right), static_cast<long long>(s.session.word_count),
                  static_cast<long long>(percent_of(s)));
    out += line + padded(shown_text(how_asked(s.session)), 14) + shown_text(list_of(s.session, summary.list_paths)) +
           left_early(s) + (s.session.incomplete ? "  (incomplete)" : "") + "\n";
  }
  if (summary.earlier_sessions) out += "  and earlier ones: 'orthix --history --csv' has every answer\n";
  return out;
}

std::string session_chart(const HistorySummary& summary, bool block_characters) {
  const std::size_t charted = std::min(summary.sessions.size(), kChartedSessions);
  std::string out = "\nThe last " + (charted == 1 ? std::string("session") : std::to_string(charted) + " sessions") +
                    ", per cent of the words chosen spelled right\n";
  char line[32];
  for (std::size_t i = charted; i-- > 0;) {
    const SessionScore& s = summary.sessions[i];
    std::snprintf(line, sizeof line, " %4lld %%", static_cast<long long>(percent_of(s)));
    out += "  " + local_minute(s.session.started_ms) + " |" + bar(percent_of(s), block_characters) + "|" + line + "\n";
  }
  return out;
}

std::string schedule_lines(const ScheduleCounts& c) {
  std::string out = "\nTo review\n ";
  for (std::int64_t box = kFirstBox; box <= kLastBox; ++box)
    out += " box " + std::to_string(box) + ": " + std::to_string(c.in_box[box]) + (box < kLastBox ? "," : "\n");
  return out + "  due today: " + std::to_string(c.due_today) +
         ", in the next 7 days: " + std::to_string(c.due_this_week) + ", learnt: " + std::to_string(c.learnt) + "\n";
}

std::string box_shown(const ScheduleState& s) {
  if (s.box == kLearnt) return "learnt";
  return in_schedule(s) ? std::to_string(s.box) : "";
}

std::string most_missed_lines(const HistorySummary& summary) {
  std::string out = "\nMost missed words\n";
  if (!summary.any_answer) return out + "  none: no answer was given yet\n";
  if (summary.most_missed.empty()) return out + "  none: every answer was right\n";
  out += "  Word           Missed  Right  Box     Last misspelt\n";
  char line[64];
  for (const WordStanding& w : summary.most_missed) {
    std::snprintf(line, sizeof line, " %6lld %6lld  ", static_cast<long long>(w.missed),
                  static_cast<long long>(w.right));
    out += "  " + padded(shown_text(w.word, kLongestWordShown), 14) + line + padded(box_shown(w.schedule), 8) +
           shown_text(w.last_misspelling, kLongestWordShown) + "\n";
  }
  return out;
}

}  // namespace

std::string history_listing(const HistorySummary& summary, bool block_characters) {
  if (summary.sessions.empty())
    return "No sessions of " + shown_text(summary.learner) + " yet: every answer of a drill is kept from now on.\n";
  return session_table(summary) + session_chart(summary, block_characters) + schedule_lines(summary.schedule) +
         most_missed_lines(summary);
}

namespace {

// A terminal's lines end in a line feed alone: no raw control character is
// written there but the line end.
const char* line_end(CsvFor where) { return where == CsvFor::terminal ? "\n" : "\r\n"; }

}  // namespace

std::string history_csv_header(CsvFor where) {
  return std::string(
             "session,session_started,list,list_hash,word_count,answered_at,word,typed,right,speed,learner,"
             "words_came,capitals_counted,list_path,session_incomplete") +
         line_end(where);
}

CsvSessionColumns csv_session_columns(const SessionRow& s, CsvFor where) {
  CsvSessionColumns c;
  c.id = s.id;
  append_utc_moment(c.before, s.started_ms);
  c.before += "," + csv_field(list_title(s), where) + "," + csv_field(s.list_hash, where) + ",";
  append_number(c.before, s.word_count);
  c.before += ',';
  c.after = "," + csv_field(s.learner, where) + "," + csv_field(s.words_came, where) + "," +
            (s.capitals_counted ? "1" : "0") + "," + csv_field(s.list_path, where) + "," + (s.incomplete ? "1" : "0") +
            line_end(where);
  return c;
}

void append_csv_line(std::string& out, const CsvSessionColumns& session, const AnswerRow& a, CsvFor where) {
  append_number(out, a.session_id);
  out += ',';
  out += session.before;
  append_utc_moment(out, a.answered_ms);
  out += ',';
  out += csv_field(a.word, where);
  out += ',';
  out += csv_field(a.typed, where);
  out += a.right ? ",1," : ",0,";
  append_number(out, a.speed);
  out += session.after;
}

void append_csv_line(std::string& out, const SessionRow& session, const AnswerRow& answer, CsvFor where) {
  append_csv_line(out, csv_session_columns(session, where), answer, where);
}

std::string history_csv(const HistoryRows& rows, CsvFor where) {
  std::map<std::int64_t, const SessionRow*> sessions;
  for (const SessionRow& s : rows.sessions) sessions[s.id] = &s;
  std::string out = history_csv_header(where);
  const SessionRow blank{};
  for (const AnswerRow& a : rows.answers) {
    const auto found = sessions.find(a.session_id);
    append_csv_line(out, found != sessions.end() ? *found->second : blank, a, where);
  }
  return out;
}

}  // namespace orthix
