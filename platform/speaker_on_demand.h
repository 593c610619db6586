// The machine's speaker, opened at the first tone: until a tone is wanted the
// program has no sound device open and libasound is not even loaded.
#pragma once

#include <functional>
#include <memory>

#include "console/speaker.h"

namespace orthix {

class SpeakerOnDemand : public Speaker {
 public:
  using Opener = std::function<std::unique_ptr<Speaker>()>;
  // `open` gives the sound device, or nullptr when there is none; it is
  // called once, at the first tone.
  explicit SpeakerOnDemand(Opener open);

  // The first tone opens the device (or settles on silence) and sounds.
  void start_tone(int frequency, double seconds) override;
  // Before the first tone there is nothing to silence or to wait for.
  void silence() override;
  void drain() override;

  // The device the first tone opened (a silent speaker when none opened);
  // nullptr before the first tone.
  Speaker* device() const { return device_.get(); }

 private:
  Opener open_;
  std::unique_ptr<Speaker> device_;
};

}  // namespace orthix
