// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The blink phases, counted in half periods from 0.
#include "platform/terminal/model/blink_timing.h"

#include <cmath>

#include "console/picture.h"

namespace orthix {

// An even half period is on. fmod keeps any moment defined (a moment too far
// for an integer, or not a number, is off) where a cast to an integer would not be.
bool blink_on_at(double t) { return std::fmod(std::floor(t / kBlinkHalfPeriod), 2.0) == 0.0; }

double next_blink_change(double t) { return (std::floor(t / kBlinkHalfPeriod) + 1) * kBlinkHalfPeriod; }

}  // namespace orthix
