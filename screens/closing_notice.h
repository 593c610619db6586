// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The last screen of every run.
#pragma once

#include "console/console.h"

namespace orthix {

void show_closing_notice(Console& console);

}  // namespace orthix
