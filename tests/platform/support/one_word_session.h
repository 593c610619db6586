// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The walk most drill tests of the built program start with: from the title
// through the main menu's Begin to the first pass of a one-word session.
#pragma once

#include "tests/platform/support/pty_terminal.h"

namespace orthix::testing {

// Waits for the title, the main menu and the count prompt in turn (a failed
// wait fails the test), answering each; the first pass follows.
void begin_one_word_session(PtyTerminal& t);

}  // namespace orthix::testing
