// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The machine's speaker, opened at the first sound: until a tone or a spoken
// word is wanted the program has no sound device open and libasound is not
// even loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sound/sound_device.h"

namespace orthix {

class SpeakerOnDemand : public SoundDevice {
 public:
  using Opener = std::function<std::unique_ptr<SoundDevice>()>;
  // `open` gives the sound device, or nullptr when there is none; it is
  // called once, at the first sound (or open_now).
  explicit SpeakerOnDemand(Opener open);

  // The first tone opens the device (or settles on silence) and sounds.
  void start_tone(int frequency, double seconds) override;
  // Before the first sound there is nothing to silence or to wait for.
  void silence() override;
  void drain() override;
  // The first samples open the device as the first tone does.
  void play_samples(std::vector<std::int16_t> samples, unsigned rate) override;
  // Nothing is pending, and nothing to play out, before the first sound.
  std::size_t recordings_pending() override;
  void play_out(const WayOut& way_out) override;

  // Opens the device now, if it is not open yet; false when there is none
  // (the speaker then stays silent).
  bool open_now();

  // The device the first sound opened (a silent speaker when none opened);
  // nullptr before the first sound.
  SoundDevice* device() const { return device_.get(); }

 private:
  Opener open_;
  std::unique_ptr<SoundDevice> device_;
  bool real_ = false;  // the device opened, it is not the silent stand-in
};

}  // namespace orthix
