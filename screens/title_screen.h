// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The opening screen: two banners, the product line, the notice box and the
// falling band.
#pragma once

#include "console/console.h"

namespace orthix {

void show_title_screen(Console& console);

}  // namespace orthix
