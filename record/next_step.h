// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Where the main loop goes after a drill session or the results screen.
#pragma once

namespace orthix {

enum class NextStep { main_menu, results, start_over, closing_notice };

}  // namespace orthix
