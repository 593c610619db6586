// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The session's record: a miss is counted and kept in the slot of its number
// while that is one of the first 50; a right answer adds one to the score.
#include "record/session_record.h"

#include <gtest/gtest.h>

#include <string>

namespace orthix {
namespace {

TEST(SessionRecord, AMissFillsSlotMissedCountOnlyFromOneToFifty) {
  struct Case {
    std::int16_t missed_count;  // after the miss
    int slot;                   // 0: nothing kept
  };
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{50, 50}, Case{51, 0}, Case{0, 0}, Case{-1, 0}, Case{32767, 0}}) {
    SessionRecord session;
    session.missed_count = static_cast<std::int16_t>(c.missed_count - 1);
    for (std::size_t s = 1; s <= 50; ++s) session.missed_words[s] = "old" + std::to_string(s);
    session.record_miss("zeppelin");
    for (int s = 1; s <= 50; ++s) {
      const std::string expected = s == c.slot ? "zeppelin" : "old" + std::to_string(s);
      EXPECT_EQ(session.missed_words[static_cast<std::size_t>(s)], expected) << c.missed_count << " slot " << s;
    }
    EXPECT_EQ(session.missed_count, c.missed_count);
    EXPECT_EQ(session.last_missed_word, "zeppelin");
    EXPECT_EQ(session.score, 0);
  }
}

TEST(SessionRecord, ARightAnswerAddsOneToTheScoreAndNothingElse) {
  SessionRecord session;
  session.score = 3;
  session.missed_count = 2;
  session.record_right();
  EXPECT_EQ(session.score, 4);
  EXPECT_EQ(session.missed_count, 2);
  EXPECT_EQ(session.missed_words, SessionRecord{}.missed_words);
}

}  // namespace
}  // namespace orthix
