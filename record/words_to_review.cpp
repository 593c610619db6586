// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Choosing the words to review (see words_to_review.h).
#include "record/words_to_review.h"

#include <algorithm>
#include <tuple>

namespace orthix {

ReviewChoice words_to_review(const std::vector<WordStanding>& standings, std::int64_t today) {
  ReviewChoice choice;
  std::vector<const WordStanding*> due;
  for (const WordStanding& s : standings) {
    if (s.schedule.box == kLearnt) ++choice.learnt;
    if (is_due(s.schedule, today)) {
      due.push_back(&s);
    } else if (in_schedule(s.schedule)) {
      if (!choice.next || s.schedule.due_day < *choice.next) {
        choice.next = s.schedule.due_day;
        choice.due_next = 0;
      }
      if (s.schedule.due_day == *choice.next) ++choice.due_next;
    }
  }
  // The longest overdue first (a box-1 word since its miss), then the lowest
  // box; then the one answered longest ago, and the word's text.
  std::sort(due.begin(), due.end(), [](const WordStanding* a, const WordStanding* b) {
    return std::tie(a->schedule.due_day, a->schedule.box, a->last_answer_ms, a->word) <
           std::tie(b->schedule.due_day, b->schedule.box, b->last_answer_ms, b->word);
  });
  for (const WordStanding* s : due) choice.due.push_back(s->word);
  if (!choice.due.empty()) {
    choice.next.reset();
    choice.due_next = 0;
  }
  return choice;
}

}  // namespace orthix
