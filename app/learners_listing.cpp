// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The learners' listing (see learners_listing.h).
#include "app/learners_listing.h"

#include <algorithm>
#include <cstdio>

#include "app/learner_name.h"
#include "console/shown_text.h"
#include "record/local_calendar.h"

namespace orthix {
namespace {

std::string local_date(std::int64_t ms) { return local_time_text(ms, "%Y-%m-%d"); }

// Pads a UTF-8 text to `width` characters.
std::string padded(const std::string& text, std::size_t width) {
  const auto characters = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  return characters >= width ? text + " " : text + std::string(width - characters, ' ');
}

}  // namespace

std::string learners_listing(const std::vector<LearnerSummary>& learners) {
  if (learners.empty()) return "No learners yet: the history keeps none.\n";
  std::string out = padded("Learner", kLongestLearnerName) + "  Sessions  Last session  Due today\n";
  char line[64];
  for (const LearnerSummary& l : learners) {
    std::snprintf(line, sizeof line, "  %8lld  %s    %9lld\n", static_cast<long long>(l.sessions),
                  local_date(l.last_started_ms).c_str(), static_cast<long long>(l.due_today));
    // A name is checked when it is given, but the file may have been
    // written by another program: shown by the rule for outside text.
    out += padded(shown_text(l.name), kLongestLearnerName) + line;
  }
  return out;
}

}  // namespace orthix
