// The real speaker and printer of this machine, found when they are used.
#pragma once

#include <memory>

#include "console/printer.h"
#include "platform/sound_device.h"
#include "platform/speaker_on_demand.h"

namespace orthix {

// The sound device, or nullptr when none opens.
std::unique_ptr<SoundDevice> open_sound_device();
// The first parallel port, else the default print destination, else nullptr.
std::unique_ptr<Printer> find_printer();

// The speaker that opens the sound device at the first sound (or when asked).
std::unique_ptr<SpeakerOnDemand> open_speaker();
// The printer looked up at every status test.
std::unique_ptr<Printer> open_printer();

}  // namespace orthix
