// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Thrown to end the program at once (Ctrl-C at a line entry, a signal, the
// terminal gone); main catches it after every layer has unwound.
#pragma once

namespace orthix {

struct ProgramExit {
  int status = 0;
  // A line for the user's own terminal once the program has given it back
  // (the picture goes with the program's screen); nullptr: none.
  const char* farewell = nullptr;
};

}  // namespace orthix
