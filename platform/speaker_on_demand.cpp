// Opening the sound device at the first tone (see speaker_on_demand.h).
#include "platform/speaker_on_demand.h"

#include <utility>

#include "platform/silent_speaker.h"

namespace orthix {

SpeakerOnDemand::SpeakerOnDemand(Opener open) : open_(std::move(open)) {}

void SpeakerOnDemand::start_tone(int frequency, double seconds) {
  if (!device_) {
    device_ = open_();
    if (!device_) device_ = std::make_unique<SilentSpeaker>();
  }
  device_->start_tone(frequency, seconds);
}

void SpeakerOnDemand::silence() {
  if (device_) device_->silence();
}

void SpeakerOnDemand::drain() {
  if (device_) device_->drain();
}

}  // namespace orthix
