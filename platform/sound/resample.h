// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Recorded sound taken at one rate converted to the sound device's rate.
#pragma once

#include <cstdint>
#include <vector>

namespace orthix {

// The samples (16-bit mono, `from_rate` frames a second) at `to_rate`, by
// linear interpolation between neighbours: the same length in seconds,
// rounded to a whole frame. Speech has little above 5 kHz, so no filter is
// needed going up from eSpeak NG's 22,050 Hz. A rate of 0 gives nothing.
std::vector<std::int16_t> resample(const std::vector<std::int16_t>& samples, unsigned from_rate, unsigned to_rate);

}  // namespace orthix
