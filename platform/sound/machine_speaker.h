// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// This machine's speaker: the sound device, opened at the first sound.
#pragma once

#include <memory>

#include "platform/sound/sound_device.h"
#include "platform/sound/speaker_on_demand.h"

namespace orthix {

// The sound device now, or nullptr when none opens.
std::unique_ptr<SoundDevice> open_sound_device();

// The speaker that opens the sound device at the first sound (or when asked);
// nothing is opened by making it.
std::unique_ptr<SpeakerOnDemand> make_machine_speaker();

}  // namespace orthix
