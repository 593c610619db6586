// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The sound device as the real host has it: the PC speaker's tones and, in
// the same queue, recorded sound (the spoken words).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/speaker.h"
#include "platform/way_out.h"

namespace orthix {

class SoundDevice : public Speaker {
 public:
  // Plays 16-bit mono samples taken at `rate` frames a second after the
  // sound already handed over, converted to the device's own rate. Never
  // blocks. silence() forgets the tones, not these: a spoken word is what
  // the learner is to hear, not an effect.
  virtual void play_samples(std::vector<std::int16_t> samples, unsigned rate) = 0;
  // How many of the recorded sounds handed over are still to be heard (the
  // one playing included): the voice's measure of what it has queued.
  virtual std::size_t recordings_pending() = 0;
  // The way out's drain: what was handed over plays until the way out is
  // over at the latest; whatever the device has not taken by then is
  // dropped, and the device is given up.
  virtual void play_out(const WayOut& way_out) = 0;
};

}  // namespace orthix
