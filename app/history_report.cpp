// The history's listing and CSV (see history_report.h).
#include "app/history_report.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

#include "app/list_names.h"

namespace orthix {
namespace {

constexpr int kBarCells = 20;  // 100 %, 5 % a cell

std::string local_minute(std::int64_t ms) {
  const auto seconds = static_cast<std::time_t>(ms / 1000);
  std::tm t{};
  localtime_r(&seconds, &t);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &t);
  return text;
}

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

// A moment in UTC, ISO 8601 with milliseconds. Days since 1970-01-01 to the
// Gregorian date by H. Hinnant's civil_from_days: the CSV writes a moment a
// row, faster than through gmtime and strftime.
void append_utc_moment(std::string& out, std::int64_t ms) {
  const std::int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  const std::int64_t days = seconds >= 0 ? seconds / 86'400 : -((-seconds + 86'399) / 86'400);
  const std::int64_t of_day = seconds - days * 86'400;
  const std::int64_t z = days + 719'468;
  const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const std::int64_t doe = z - era * 146'097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  append_number(out, yoe + era * 400 + (month <= 2 ? 1 : 0), 4);
  out += '-';
  append_number(out, month, 2);
  out += '-';
  append_number(out, doy - (153 * mp + 2) / 5 + 1, 2);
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

std::string csv_field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::int64_t percent_of(const SessionScore& s) {
  const std::int64_t count = s.session.word_count;
  return count > 0 ? (200 * s.right + count) / (2 * count) : 0;  // of the count asked, rounded half up
}

std::string list_of(const SessionRow& s, const std::vector<std::string>& all_paths) {
  return s.list_path.empty() ? list_title(s) : list_shown(s.list_path, all_paths);
}

// How the words came, and whether capitals counted; blank where an older
// file did not keep it.
std::string how_asked(const SessionRow& s) { return s.words_came + (s.capitals_counted ? ", capitals" : ""); }

std::string session_table(const HistorySummary& summary) {
  char line[160];
  std::string out = "Sessions of " + summary.learner + ", newest first\n";
  for (const SessionScore& s : summary.sessions) {
    std::snprintf(line, sizeof line, "  %s  %3lld of %-3lld %4lld %%  ", local_minute(s.session.started_ms).c_str(),
                  static_cast<long long>(s.right), static_cast<long long>(s.session.word_count),
                  static_cast<long long>(percent_of(s)));
    out += line + padded(how_asked(s.session), 14) + list_of(s.session, summary.list_paths) + "\n";
  }
  if (summary.earlier_sessions) out += "  and earlier ones: 'orthix --history --csv' has every answer\n";
  return out;
}

std::string session_chart(const HistorySummary& summary, bool block_characters) {
  const std::size_t charted = std::min(summary.sessions.size(), kChartedSessions);
  std::string out = "\nThe last " + std::to_string(charted) + " sessions, per cent right\n";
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

std::string most_missed_lines(const std::vector<WordStanding>& missed) {
  std::string out = "\nMost missed words\n";
  if (missed.empty()) return out + "  none: every answer was right\n";
  out += "  Word           Missed  Right  Box     Last misspelt\n";
  char line[64];
  for (const WordStanding& w : missed) {
    std::snprintf(line, sizeof line, " %6lld %6lld  ", static_cast<long long>(w.missed),
                  static_cast<long long>(w.right));
    out += "  " + padded(w.word, 14) + line + padded(box_shown(w.schedule), 8) + w.last_misspelling + "\n";
  }
  return out;
}

}  // namespace

std::string history_listing(const HistorySummary& summary, bool block_characters) {
  if (summary.sessions.empty())
    return "No sessions of " + summary.learner + " yet: every answer of a drill is kept from now on.\n";
  return session_table(summary) + session_chart(summary, block_characters) + schedule_lines(summary.schedule) +
         most_missed_lines(summary.most_missed);
}

std::string history_csv_header() {
  return "session,session_started,list,list_hash,word_count,answered_at,word,typed,right,speed,learner,words_came,"
         "capitals_counted,list_path\r\n";
}

CsvSessionColumns csv_session_columns(const SessionRow& s) {
  CsvSessionColumns c;
  c.id = s.id;
  append_utc_moment(c.before, s.started_ms);
  c.before += "," + csv_field(list_title(s)) + "," + csv_field(s.list_hash) + ",";
  append_number(c.before, s.word_count);
  c.before += ',';
  c.after = "," + csv_field(s.learner) + "," + csv_field(s.words_came) + "," + (s.capitals_counted ? "1" : "0") + "," +
            csv_field(s.list_path) + "\r\n";
  return c;
}

void append_csv_line(std::string& out, const CsvSessionColumns& session, const AnswerRow& a) {
  append_number(out, a.session_id);
  out += ',';
  out += session.before;
  append_utc_moment(out, a.answered_ms);
  out += ',';
  out += csv_field(a.word);
  out += ',';
  out += csv_field(a.typed);
  out += a.right ? ",1," : ",0,";
  append_number(out, a.speed);
  out += session.after;
}

void append_csv_line(std::string& out, const SessionRow& session, const AnswerRow& answer) {
  append_csv_line(out, csv_session_columns(session), answer);
}

std::string history_csv(const HistoryRows& rows) {
  std::map<std::int64_t, const SessionRow*> sessions;
  for (const SessionRow& s : rows.sessions) sessions[s.id] = &s;
  std::string out = history_csv_header();
  const SessionRow blank{};
  for (const AnswerRow& a : rows.answers) {
    const auto found = sessions.find(a.session_id);
    append_csv_line(out, found != sessions.end() ? *found->second : blank, a);
  }
  return out;
}

}  // namespace orthix
