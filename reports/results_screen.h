// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The score after a session and the after-session menu.
#pragma once

#include "console/console.h"
#include "record/next_step.h"
#include "record/session_record.h"
#include "record/settings.h"

namespace orthix {

// Loops over the score screen and the after-session menu until the user
// starts over or quits.
NextStep show_results(Console& console, const Settings& settings, const SessionRecord& session);

}  // namespace orthix
