// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The screen after a right answer: colour passes with falling tones; returns
// the key that closes it.
#pragma once

#include "console/console.h"
#include "record/settings.h"

namespace orthix {

KeyPress show_correct_feedback(Console& console, const Settings& settings);

}  // namespace orthix
