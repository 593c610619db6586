// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What `orthix --learners` prints: every learner kept in the history with
// their number of sessions, the last one's date and how many words are due
// today.
#pragma once

#include <string>
#include <vector>

#include "record/history_summary.h"

namespace orthix {

// Dates in the local time zone; learners in the order given.
std::string learners_listing(const std::vector<LearnerSummary>& learners);

}  // namespace orthix
