// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The score and the missed words, three to a row, on one screen.
#pragma once

#include "console/console.h"
#include "record/session_record.h"

namespace orthix {

void list_missed_on_screen(Console& console, const SessionRecord& session);

}  // namespace orthix
