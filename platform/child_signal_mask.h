// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Processes the program starts (a sound device piping into a command, for one)
// run with the ordinary signal mask, not with the signals the terminal host
// keeps blocked outside its wait.
#pragma once

#include <functional>

namespace orthix {

// Every child made by fork() starts with no signal blocked and SIGPIPE back
// at its default action. Call once, early in main.
void reset_signal_mask_in_children();

// Runs `start` with the calling thread's signal mask empty: popen() and
// posix_spawn() start their child without fork handlers and hand it the
// caller's mask. A signal that arrives meanwhile is handled as usual and then
// raised once more for the process, so a wait that unblocks it still sees it.
void with_ordinary_signal_mask(const std::function<void()>& start);

}  // namespace orthix
