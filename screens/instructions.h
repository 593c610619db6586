// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The two instruction pages: how the drill works, then the disclaimer.
#pragma once

#include "console/console.h"

namespace orthix {

void show_instructions(Console& console);

}  // namespace orthix
