// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Summing up the history (see history_summary.h).
#include "record/history_summary.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace orthix {

// Turns raw history rows into counts and short lists, for one learner or for all. Answers carry
// only a session id, so answers_of first collects a learner's session ids and then picks the
// answers that belong to them. standings_from makes word standings of those, which count_schedule
// and most_missed read. summarize and summarize_learners both follow this path, and nothing is
// kept between calls.
ScheduleCounts count_schedule(const std::vector<WordStanding>& standings, std::int64_t today) {
  ScheduleCounts counts;
  for (const WordStanding& s : standings) {
    if (s.schedule.box == kLearnt) ++counts.learnt;
    if (!in_schedule(s.schedule)) continue;
    // The check above keeps the index within 1 to 5; a learnt word's box, 6, would lie past the
    // array's end.
    ++counts.in_box[s.schedule.box];
    if (is_due(s.schedule, today)) ++counts.due_today;
    // Words due today count here too: with today 100, due days up to 106 are in, and box 1
    // whatever its day.
    if (is_due(s.schedule, today + 6)) ++counts.due_this_week;
  }
  return counts;
}

std::vector<WordStanding> most_missed(std::vector<WordStanding> standings) {
  std::erase_if(standings, [](const WordStanding& s) { return s.missed == 0; });
  std::stable_sort(standings.begin(), standings.end(), [](const WordStanding& a, const WordStanding& b) {
    return a.missed != b.missed ? a.missed > b.missed : a.word < b.word;
  });
  if (standings.size() > kMostMissedShown) standings.resize(kMostMissedShown);
  return standings;
}

std::vector<AnswerRow> answers_of(const HistoryRows& rows, const std::string& learner) {
  std::set<std::int64_t> sessions;
  for (const SessionRow& s : rows.sessions)
    if (s.learner == learner) sessions.insert(s.id);
  std::vector<AnswerRow> answers;
  for (const AnswerRow& a : rows.answers)
    if (sessions.contains(a.session_id)) answers.push_back(a);
  return answers;
}

HistorySummary summarize(const HistoryRows& rows, const std::string& learner, std::int64_t today, const DayOf& day_of) {
  HistorySummary summary;
  summary.learner = learner;
  std::map<std::int64_t, std::int64_t> right;
  std::map<std::int64_t, std::int64_t> answered;
  for (const AnswerRow& a : rows.answers) {
    ++answered[a.session_id];
    if (a.right) ++right[a.session_id];
  }
  std::set<std::string> paths;
  for (std::size_t i = rows.sessions.size(); i-- > 0;) {  // newest first
    const SessionRow& s = rows.sessions[i];
    if (s.learner != learner) continue;
    // Taken before the cap on listed sessions, so the paths of older, unlisted sessions are kept
    // too.
    if (!s.list_path.empty()) paths.insert(s.list_path);
    if (summary.sessions.size() == kListedSessions) {
      summary.earlier_sessions = true;
    } else {
      // A session without answers has no entry in either map, and operator[] then gives 0.
      summary.sessions.push_back({s, right[s.id], answered[s.id]});
    }
  }
  summary.list_paths.assign(paths.begin(), paths.end());
  std::vector<WordStanding> standings = standings_from(answers_of(rows, learner), day_of);
  summary.schedule = count_schedule(standings, today);
  summary.any_answer = !standings.empty();
  // Moved from last, because the counts and the emptiness check above still read the standings.
  summary.most_missed = most_missed(std::move(standings));
  return summary;
}

std::vector<LearnerSummary> summarize_learners(const HistoryRows& rows, std::int64_t today, const DayOf& day_of) {
  std::map<std::string, LearnerSummary> learners;
  for (const SessionRow& s : rows.sessions) {
    LearnerSummary& l = learners[s.learner];
    l.name = s.learner;
    ++l.sessions;
    l.last_started_ms = std::max(l.last_started_ms, s.started_ms);
  }
  std::vector<LearnerSummary> all;
  for (auto& [name, l] : learners) {
    // The map's key stays intact when `l` is moved from, and its order gives the result's.
    l.due_today = count_schedule(standings_from(answers_of(rows, name), day_of), today).due_today;
    all.push_back(std::move(l));
  }
  return all;
}

}  // namespace orthix
