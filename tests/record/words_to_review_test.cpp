// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The --review rule: a word is due when it was missed at some time and has not
// been spelled right twice in a row since its last miss; the due words come
// in the order of their last miss, oldest first, whatever list or session
// they came from.
#include "record/words_to_review.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace orthix {
namespace {

// One answer of a script: the word, and whether it was spelled right.
struct Said {
  const char* word;
  bool right;
};
constexpr bool kRight = true;
constexpr bool kMissed = false;

// The answers as the history reads them back, oldest first; each in a
// session of its own, so sessions cannot matter.
std::vector<AnswerRow> kept_answers(const std::vector<Said>& script) {
  std::vector<AnswerRow> rows;
  std::int64_t moment = 1'700'000'000'000;
  for (const Said& said : script) {
    const auto id = static_cast<std::int64_t>(rows.size()) + 1;
    rows.push_back(AnswerRow{id, moment, said.word, said.right ? said.word : "x", said.right, 50});
    moment += 1000;
  }
  return rows;
}

std::string shown(const std::vector<Said>& script) {
  std::ostringstream out;
  for (const Said& said : script) out << (said.right ? " +" : " -") << said.word;
  return out.str();
}

TEST(WordsToReview, AMissIsDueUntilTwoRightAnswersInARowSinceIt) {
  struct Case {
    const char* label;
    std::vector<Said> answers;
    std::vector<std::string> due;
  };
  // clang-format off
  const Case cases[] = {
      {"nothing kept", {}, {}},
      {"only right answers", {{"cow", kRight}, {"dog", kRight}}, {}},
      {"one miss", {{"cow", kMissed}}, {"cow"}},
      {"a miss, then right once", {{"cow", kMissed}, {"cow", kRight}}, {"cow"}},
      {"a miss, then right twice", {{"cow", kMissed}, {"cow", kRight}, {"cow", kRight}}, {}},
      {"right three times after the miss", {{"cow", kMissed}, {"cow", kRight}, {"cow", kRight}, {"cow", kRight}}, {}},
      {"right answers before the miss do not count",
       {{"cow", kRight}, {"cow", kRight}, {"cow", kMissed}}, {"cow"}},
      {"a second miss starts the count again",
       {{"cow", kMissed}, {"cow", kRight}, {"cow", kMissed}, {"cow", kRight}}, {"cow"}},
      {"a miss after two right answers makes it due again",
       {{"cow", kMissed}, {"cow", kRight}, {"cow", kRight}, {"cow", kMissed}}, {"cow"}},
      {"other words between do not break the row",
       {{"cow", kMissed}, {"cow", kRight}, {"dog", kMissed}, {"cow", kRight}}, {"dog"}},
      {"in the order of the last miss, oldest first",
       {{"cow", kMissed}, {"dog", kMissed}, {"eye", kMissed}, {"cow", kMissed}}, {"dog", "eye", "cow"}},
      {"a learnt word leaves the others in their order",
       {{"cow", kMissed}, {"dog", kMissed}, {"eye", kMissed}, {"dog", kRight}, {"dog", kRight}}, {"cow", "eye"}},
      {"texts that differ are different words",
       {{"caf\xC3\xA9", kMissed}, {"cafe", kRight}, {"Caf\xC3\xA9", kRight}}, {"caf\xC3\xA9"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(words_to_review(kept_answers(c.answers)), c.due) << c.label << ":" << shown(c.answers);
  }
}

}  // namespace
}  // namespace orthix
