// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A speaker that makes no sound: used where no sound device can be opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound/sound_device.h"

namespace orthix {

class SilentSpeaker : public SoundDevice {
 public:
  void start_tone(int /*frequency*/, double /*seconds*/) override {}
  void silence() override {}
  void drain() override {}
  void play_samples(std::vector<std::int16_t> /*samples*/, unsigned /*rate*/) override {}
  std::size_t recordings_pending() override { return 0; }
  void play_out(const WayOut& /*way_out*/) override {}
};

}  // namespace orthix
