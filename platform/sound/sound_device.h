// The sound device as the real host has it: the PC speaker's tones and, in
// the same queue, recorded sound (the spoken words).
#pragma once

#include <cstdint>
#include <vector>

#include "console/speaker.h"

namespace orthix {

class SoundDevice : public Speaker {
 public:
  // Plays 16-bit mono samples taken at `rate` frames a second after the
  // sound already handed over, converted to the device's own rate. Never
  // blocks. silence() forgets the tones, not these: a spoken word is what
  // the learner is to hear, not an effect.
  virtual void play_samples(std::vector<std::int16_t> samples, unsigned rate) = 0;
};

}  // namespace orthix
