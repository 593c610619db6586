// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The machine's speaker is ALSA's default device, found when it is used.
#include "platform/sound/machine_speaker.h"

#include "platform/sound/alsa_speaker.h"

namespace orthix {

std::unique_ptr<SoundDevice> open_sound_device() { return AlsaSpeaker::open(); }

// Without a device it falls back on silence itself, and can say so.
std::unique_ptr<SpeakerOnDemand> make_machine_speaker() { return std::make_unique<SpeakerOnDemand>(open_sound_device); }

}  // namespace orthix
