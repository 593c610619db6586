// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// One speaker tone as the screens' tone tables give it: a frequency (0 for a
// rest) and a length in clock ticks of 1/18.2 s.
#pragma once

namespace orthix {

struct Tone {
  int frequency;
  double ticks;
};

}  // namespace orthix
