// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The sound menu: switches every tone of the program on or off.
#pragma once

#include "console/console.h"
#include "record/settings.h"

namespace orthix {

void show_sound_options(Console& console, Settings& settings);

}  // namespace orthix
