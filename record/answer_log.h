// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Where a drill session's judged answers go as they are judged: a lasting
// history, nothing at all (--no-history), or a test's recording double.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "record/spoken_words.h"

namespace orthix {

// The list a session draws from: "" for the built-in one, otherwise the word
// file as the user named it with a hash of its contents; and how its words
// came.
struct SessionStart {
  std::int16_t word_count = 0;  // the count asked for
  std::string list_name;
  std::string list_hash;
  std::string list_path{};  // the word file's absolute path, "" for the built-in list
  SpokenWords words_came = SpokenWords::off;
  bool capitals_counted = false;
  std::string list_title{};  // the list's own title (a KVTML file's), "" when it has none
  friend bool operator==(const SessionStart&, const SessionStart&) = default;
};

// One judged answer as the history keeps it: texts in UTF-8.
struct JudgedAnswer {
  std::string word;
  std::string typed;
  bool right = false;
  std::int16_t speed = 0;

  // From the code-page-437 texts the screens show: the one place a judged
  // word goes back to UTF-8.
  static JudgedAnswer from_code_page(std::string_view word, std::string_view typed, bool right, std::int16_t speed);
  friend bool operator==(const JudgedAnswer&, const JudgedAnswer&) = default;
};

// The log stamps the moments itself and never throws: a log that cannot keep
// an answer keeps the reason for later, so the screens go on unchanged.
class AnswerLog {
 public:
  virtual ~AnswerLog() = default;
  virtual void begin_session(const SessionStart& start) = 0;
  virtual void record_answer(const JudgedAnswer& answer) = 0;
};

// Keeps nothing: --no-history, and the screens' own tests.
class NoAnswerLog final : public AnswerLog {
 public:
  void begin_session(const SessionStart& /*start*/) override {}
  void record_answer(const JudgedAnswer& /*answer*/) override {}
};

}  // namespace orthix
