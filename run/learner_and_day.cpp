// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The run's learner and day (see learner_and_day.h).
#include "run/learner_and_day.h"

#include "platform/history/login_name.h"
#include "platform/history/sqlite_history.h"
#include "record/local_calendar.h"

namespace orthix {

std::string learner_of(const CommandLine& command) { return command.learner ? *command.learner : login_name(); }

std::int64_t local_today() { return local_calendar_day(system_time_ms()); }

}  // namespace orthix
