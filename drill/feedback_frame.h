// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What both feedback screens share: the cyan frame they open with and the
// legend and key they close with.
#pragma once

#include "console/console.h"

namespace orthix {

// Clears the screen and draws the cyan bars on rows 1 and 25; the foreground
// is cyan afterwards.
void draw_feedback_frame(Console& console);

// The legend on row 25 and one key, then white on blue again. Q (either case)
// ends the session.
KeyPress wait_at_feedback_legend(Console& console);

}  // namespace orthix
