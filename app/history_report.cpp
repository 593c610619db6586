// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The history's listing and CSV (see history_report.h).
#include "app/history_report.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <string_view>
#include <vector>

#include "console/shown_text.h"

namespace orthix {
namespace {

constexpr int kBarCells = 20;  // 100 %, 5 % a cell

struct SessionScore {
  const SessionRow* session;
  std::int64_t right = 0;
  std::int64_t answered = 0;
  std::int64_t percent = 0;  // of the count chosen, rounded half up
};

std::vector<SessionScore> scores(const HistoryRows& rows) {
  std::map<std::int64_t, std::int64_t> right;
  std::map<std::int64_t, std::int64_t> answered;
  for (const AnswerRow& a : rows.answers) {
    ++answered[a.session_id];
    if (a.right) ++right[a.session_id];
  }
  std::vector<SessionScore> list;
  for (const SessionRow& s : rows.sessions) {
    SessionScore score{&s, right[s.id], answered[s.id], 0};
    if (s.word_count > 0) score.percent = (200 * score.right + s.word_count) / (2 * s.word_count);
    list.push_back(score);
  }
  return list;
}

std::string local_minute(std::int64_t ms) {
  const auto seconds = static_cast<std::time_t>(ms / 1000);
  std::tm t{};
  localtime_r(&seconds, &t);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &t);
  return text;
}

std::string utc_moment(std::int64_t ms) {
  const auto seconds = static_cast<std::time_t>(ms / 1000);
  std::tm t{};
  gmtime_r(&seconds, &t);
  char text[40];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &t);
  std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms % 1000));
  return text;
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
  if (s.session->incomplete || s.answered >= s.session->word_count) return "";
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

}  // namespace

std::string history_listing(const HistoryRows& rows, bool block_characters) {
  if (rows.sessions.empty()) return "No sessions yet: every answer of a drill is kept from now on.\n";
  const std::vector<SessionScore> all = scores(rows);
  char line[160];
  std::string out = "Sessions, newest first: words right of the words chosen, and as a per cent\n";
  for (std::size_t n = all.size(); n-- > 0;) {
    const SessionScore& s = all[n];
    std::snprintf(line, sizeof line, "  %s  %3lld of %-3lld %4lld %%  ", local_minute(s.session->started_ms).c_str(),
                  static_cast<long long>(s.right), static_cast<long long>(s.session->word_count),
                  static_cast<long long>(s.percent));
    out += line + shown_text(list_title(*s.session)) + left_early(s) + (s.session->incomplete ? "  (incomplete)" : "") +
           "\n";
  }

  const std::size_t charted = std::min(all.size(), kChartedSessions);
  out += "\nThe last " + (charted == 1 ? std::string("session") : std::to_string(charted) + " sessions") +
         ", per cent of the words chosen spelled right\n";
  for (std::size_t i = all.size() > kChartedSessions ? all.size() - kChartedSessions : 0; i < all.size(); ++i) {
    std::snprintf(line, sizeof line, " %4lld %%", static_cast<long long>(all[i].percent));
    out += "  " + local_minute(all[i].session->started_ms) + " |" + bar(all[i].percent, block_characters) + "|" + line +
           "\n";
  }

  struct Tally {
    std::int64_t missed = 0;
    std::int64_t right = 0;
  };
  std::map<std::string, Tally> tallies;
  for (const AnswerRow& a : rows.answers) ++(a.right ? tallies[a.word].right : tallies[a.word].missed);
  std::vector<std::pair<std::string, Tally>> missed;
  for (const auto& [word, tally] : tallies)
    if (tally.missed > 0) missed.emplace_back(word, tally);
  // Most missed first; a tie in the order of the words.
  std::stable_sort(missed.begin(), missed.end(),
                   [](const auto& a, const auto& b) { return a.second.missed > b.second.missed; });
  if (missed.size() > kMostMissedShown) missed.resize(kMostMissedShown);

  out += "\nMost missed words\n";
  if (rows.answers.empty()) return out + "  none: no answer was given yet\n";
  if (missed.empty()) return out + "  none: every answer was right\n";
  out += "  Word           Missed  Right\n";
  for (const auto& [word, tally] : missed) {
    std::snprintf(line, sizeof line, " %6lld %6lld", static_cast<long long>(tally.missed),
                  static_cast<long long>(tally.right));
    out += "  " + padded(shown_text(word, kLongestWordShown), 14) + line + "\n";
  }
  return out;
}

std::string history_csv(const HistoryRows& rows, CsvFor where) {
  std::map<std::int64_t, const SessionRow*> sessions;
  for (const SessionRow& s : rows.sessions) sessions[s.id] = &s;
  const auto field = [where](const std::string& text) { return csv_field(text, where); };
  // A terminal's lines end in a line feed alone: no raw control character
  // is written there but the line end.
  const char* line_end = where == CsvFor::terminal ? "\n" : "\r\n";
  std::string out = "session,session_started,list,list_hash,word_count,answered_at,word,typed,right,speed,";
  out += "session_incomplete";
  out += line_end;
  for (const AnswerRow& a : rows.answers) {
    const auto found = sessions.find(a.session_id);
    const SessionRow blank{};
    const SessionRow& s = found != sessions.end() ? *found->second : blank;
    out += std::to_string(a.session_id) + "," + utc_moment(s.started_ms) + "," + field(list_title(s)) + "," +
           field(s.list_hash) + "," + std::to_string(s.word_count) + "," + utc_moment(a.answered_ms) + "," +
           field(a.word) + "," + field(a.typed) + "," + (a.right ? "1" : "0") + "," + std::to_string(a.speed) + "," +
           (s.incomplete ? "1" : "0") + line_end;
  }
  return out;
}

}  // namespace orthix
