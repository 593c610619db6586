// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Surroundings for running the built program in tests without touching the
// machine's devices: ALSA's default device is a null one (tones are timed,
// nothing sounds), the print server named does not exist and no printer
// setting of the user or the machine is read, so no printer is found.
#pragma once

#include <filesystem>

#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/temporary_folder.h"

namespace orthix::testing {

class QuietDevices {
 public:
  QuietDevices();  // a folder of its own, removed at the end
  ~QuietDevices();
  QuietDevices(const QuietDevices&) = delete;
  QuietDevices& operator=(const QuietDevices&) = delete;

  // An 80 x 25 xterm-256color terminal in a UTF-8 locale with these
  // surroundings.
  PtyTerminal::Options options() const;

 private:
  TemporaryFolder folder_;
  std::filesystem::path dir_;
};

}  // namespace orthix::testing
