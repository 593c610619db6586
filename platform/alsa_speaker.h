// The speaker through ALSA's default PCM: the square wave of a PC speaker,
// played by a thread of its own so that the program never waits for sound.
#pragma once

#include <memory>

#include "console/speaker.h"

namespace orthix {

class AlsaSpeaker : public Speaker {
 public:
  // The default PCM, opened once; nullptr when it cannot be opened. ALSA's
  // own messages are silenced for the whole process before it is opened.
  static std::unique_ptr<AlsaSpeaker> open();
  ~AlsaSpeaker() override;

  AlsaSpeaker(const AlsaSpeaker&) = delete;
  AlsaSpeaker& operator=(const AlsaSpeaker&) = delete;

  void start_tone(int frequency, double seconds) override;
  void silence() override;
  void drain() override;

  // Frames a second the device plays.
  unsigned rate() const;

 private:
  class Player;
  explicit AlsaSpeaker(std::unique_ptr<Player> player);
  std::unique_ptr<Player> player_;
};

}  // namespace orthix
