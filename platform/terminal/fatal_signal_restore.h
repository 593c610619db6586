// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The terminal given back when the program crashes: the handlers of the
// crash signals set the saved terminal modes and write a reset prepared in
// advance, with async-signal-safe calls only, and then let the same signal
// end the process, so a core is still written and the shell sees the signal.
#pragma once

#include <termios.h>

#include <string_view>

namespace orthix {

// Handlers for SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP and SIGSYS,
// on a stack of their own so a stack overflow reaches them too.
void take_crash_signals();

// From now on a crash sets these modes on standard input and writes reset
// (at most kLongestCrashReset bytes) to standard output.
inline constexpr std::size_t kLongestCrashReset = 512;
void arm_crash_restore(const termios* modes, std::string_view reset);
// The terminal is the user's again: a crash leaves it alone.
void disarm_crash_restore();

}  // namespace orthix
