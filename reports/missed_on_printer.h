// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The missed-word report on the printer, after a readiness check.
#pragma once

#include "console/console.h"
#include "record/session_record.h"
#include "record/settings.h"

namespace orthix {

void print_missed_words(Console& console, const Settings& settings, const SessionRecord& session);

}  // namespace orthix
