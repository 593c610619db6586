// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Opening the sound device at the first sound (see speaker_on_demand.h).
#include "platform/sound/speaker_on_demand.h"

#include <utility>

#include "platform/sound/silent_speaker.h"

namespace orthix {

SpeakerOnDemand::SpeakerOnDemand(Opener open) : open_(std::move(open)) {}

bool SpeakerOnDemand::open_now() {
  if (!device_) {
    device_ = open_();
    real_ = device_ != nullptr;
    if (!device_) device_ = std::make_unique<SilentSpeaker>();
  }
  return real_;
}

void SpeakerOnDemand::start_tone(int frequency, double seconds) {
  open_now();
  device_->start_tone(frequency, seconds);
}

void SpeakerOnDemand::play_samples(std::vector<std::int16_t> samples, unsigned rate) {
  open_now();
  device_->play_samples(std::move(samples), rate);
}

void SpeakerOnDemand::silence() {
  if (device_) device_->silence();
}

void SpeakerOnDemand::drain() {
  if (device_) device_->drain();
}

std::size_t SpeakerOnDemand::recordings_pending() { return device_ ? device_->recordings_pending() : 0; }

void SpeakerOnDemand::play_out(const WayOut& way_out) {
  if (device_) device_->play_out(way_out);
}

}  // namespace orthix
