// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A speaker for machines without a sound device: tones are only timed by the
// console, so there is nothing to do here.
#include "platform/sound/silent_speaker.h"
