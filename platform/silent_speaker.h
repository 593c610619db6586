// A speaker that makes no sound: used where no sound device can be opened.
#pragma once

#include "console/speaker.h"

namespace orthix {

class SilentSpeaker : public Speaker {
 public:
  void start_tone(int, double) override {}
  void silence() override {}
  void drain() override {}
};

}  // namespace orthix
