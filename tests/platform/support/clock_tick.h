// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// One tick of the PC timer (18.2 a second), the unit of the program's tone
// lengths and timed waits, in seconds.
#pragma once

namespace orthix::testing {

inline constexpr double kTick = 1 / 18.2;

}  // namespace orthix::testing
