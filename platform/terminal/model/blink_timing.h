// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// When blinking cells show their characters: phases of kBlinkHalfPeriod on
// the host's clock, the first (from 0) on, the next off, and so on. Pure; the
// terminal screen keeps its blinking cells to it.
#pragma once

namespace orthix {

// Whether blinking cells show their characters at moment t.
bool blink_on_at(double t);

// The first moment after t at which the phase changes.
double next_blink_change(double t);

}  // namespace orthix
