// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The settings that last until the next start over: how long a word stays in
// view and whether the tones sound.
#pragma once

#include <cstdint>

namespace orthix {

inline constexpr std::int16_t kDefaultSpeed = 50;
inline constexpr std::int16_t kFastestSpeed = 1;
inline constexpr std::int16_t kSlowestSpeed = 100;

struct Settings {
  std::int16_t speed = 0;      // 1 shortest to 100 longest; the start over sets kDefaultSpeed
  std::int16_t sound_off = 0;  // 0: tones are played; 1: tones are left out

  bool sound_on() const { return sound_off == 0; }
};

}  // namespace orthix
