// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The spelling drill of one run: made once from what lasts the run (the
// console, where the words come from, where the judged answers go, whether
// the words are heard); each session then takes only what changes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "console/console.h"
#include "record/answer_log.h"
#include "record/next_step.h"
#include "record/session_record.h"
#include "record/settings.h"
#include "record/spoken_words.h"
#include "record/word_list.h"
#include "record/word_source.h"

namespace orthix {

inline constexpr int kWordTableSize = WordList::kWordCount;
// The built-in list as a session loads it: slots 1-400; slot 0 unused.
using WordTable = std::array<std::string, kWordTableSize + 1>;

class Drill {
 public:
  // `spoken` says whether each word is also said as it flashes, or said
  // instead of shown (and again with F5 during its entry).
  Drill(Console& console, WordSource& source, AnswerLog& log, SpokenWords spoken);

  // One session: the count prompt, the announcement, and a pass per word.
  // Every answer is recorded in `session`, and handed to the log, as it is
  // judged. The words come from the own list when the source has one,
  // otherwise from the built-in list.
  NextStep run_drill_session(const Settings& settings, SessionRecord& session);

  Console& console() { return console_; }

  // The built-in words as the last session loaded them, drawn words
  // lower-cased in their slots; empty until a session loads them and again
  // after clear_word_table (the start over).
  const WordTable& word_table() const { return word_table_; }
  WordTable& word_table() { return word_table_; }
  void clear_word_table() { word_table_ = WordTable{}; }

 private:
  // The count prompt with its quit question and maximum warning: where the
  // session goes instead of its passes, or nothing when they follow.
  std::optional<NextStep> read_word_count(const Settings& settings, SessionRecord& session);
  void announce(const Settings& settings, std::int16_t word_count);
  // The session's list, decided once: the built-in table loaded afresh, or
  // the own list as it stands; the log learns which (a session that asks
  // something only).
  void begin_list(std::int16_t word_count);
  // The pass's word, whatever the list: a random slot of the built-in table,
  // lower-cased there, or the own list's next word as written.
  // Its sentence, "" where it has none, goes to `sentence`.
  std::string next_word(std::string& sentence);

  // One pass: the word flashed, hidden, typed, judged and recorded. Returns
  // the key that closed the feedback screen.
  KeyPress ask_one_word(const Settings& settings, SessionRecord& session, std::int16_t word_number);
  void show_word(const std::string& word, std::int16_t word_column);
  void hide_word(std::size_t length, std::int16_t word_column);
  std::string read_answer(const std::string& word, const std::string& sentence);
  bool judged_right(const std::string& entry, const std::string& word) const;

  Console& console_;
  WordSource& source_;
  AnswerLog& log_;
  SpokenWords spoken_;
  WordTable word_table_{};
};

}  // namespace orthix
