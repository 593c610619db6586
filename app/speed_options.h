// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The speed prompt: how long each word stays visible, 1 to 100.
#pragma once

#include "console/console.h"
#include "record/settings.h"

namespace orthix {

void show_speed_options(Console& console, Settings& settings);

}  // namespace orthix
