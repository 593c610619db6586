// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The speaker through ALSA's default PCM: the square wave of a PC speaker and
// recorded sound (spoken words) in one queue, played by a thread of its own
// so that the program never waits for sound, also not at the way out when
// the device has stopped taking samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/sound_device.h"

namespace orthix {

class AlsaSpeaker : public SoundDevice {
 public:
  // The run-time name of libasound, opened with the first device.
  static constexpr const char* kLibrary = "libasound.so.2";

  // The default PCM, opened once; nullptr when it cannot be opened or
  // libasound cannot be loaded. ALSA's own messages are silenced for the
  // whole process before it is opened.
  static std::unique_ptr<AlsaSpeaker> open();
  ~AlsaSpeaker() override;

  AlsaSpeaker(const AlsaSpeaker&) = delete;
  AlsaSpeaker& operator=(const AlsaSpeaker&) = delete;

  void start_tone(int frequency, double seconds) override;
  void silence() override;
  void drain() override;
  void play_samples(std::vector<std::int16_t> samples, unsigned rate) override;
  std::size_t recordings_pending() override;
  void play_out(const WayOut& way_out) override;

  // Frames a second the device plays.
  unsigned rate() const;

 private:
  class Player;
  explicit AlsaSpeaker(std::shared_ptr<Player> player);
  std::shared_ptr<Player> player_;
};

}  // namespace orthix
