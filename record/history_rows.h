// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The lasting history as it is read back: every session and every answer,
// in the order they were kept. Texts are UTF-8; moments are milliseconds
// since 1970 (UTC).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orthix {

struct SessionRow {
  std::int64_t id = 0;
  std::int64_t started_ms = 0;
  std::int64_t word_count = 0;
  std::string list_name;  // "" for the built-in list
  std::string list_hash;
  std::string learner{};          // who practised
  std::string words_came{};       // "seen", "seen and said", "dictated"; "" when not kept (older files)
  bool capitals_counted = false;  // whether a capital typed where none belongs was a miss
  std::string list_path{};        // the word file's absolute path; "" for the built-in list and older files
  // Not every answer the session judged is in the history: it could not be
  // written (a lock, a full disk), or the program was stopped before it knew.
  bool incomplete = false;
  std::string list_title{};  // the list's own title (a KVTML file's); "" for a plain file and older files
  friend bool operator==(const SessionRow&, const SessionRow&) = default;
};

struct AnswerRow {
  std::int64_t session_id = 0;
  std::int64_t answered_ms = 0;
  std::string word;
  std::string typed;
  bool right = false;
  std::int64_t speed = 0;
  friend bool operator==(const AnswerRow&, const AnswerRow&) = default;
};

struct HistoryRows {
  std::vector<SessionRow> sessions;  // oldest first
  std::vector<AnswerRow> answers;    // oldest first
  friend bool operator==(const HistoryRows&, const HistoryRows&) = default;
};

}  // namespace orthix
