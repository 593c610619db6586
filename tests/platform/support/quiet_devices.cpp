// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The folder with the null sound configuration and an empty home.
#include "tests/platform/support/quiet_devices.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace orthix::testing {

QuietDevices::QuietDevices() : folder_("orthix-quiet"), dir_(folder_.path()) {
  std::filesystem::create_directories(dir_ / "home");
  std::filesystem::create_directories(dir_ / "cups");
  std::ofstream(dir_ / "asound.conf") << "pcm.!default {\n  type null\n}\n";
}

QuietDevices::~QuietDevices() = default;

PtyTerminal::Options QuietDevices::options() const {
  PtyTerminal::Options o;
  o.environment = {
      {"TERM", "xterm-256color"},
      {"LANG", "C.UTF-8"},
      {"ALSA_CONFIG_PATH", (dir_ / "asound.conf").string()},
      // A socket that nobody listens on: no print server, no destination.
      {"CUPS_SERVER", (dir_ / "cups" / "none.sock").string()},
      {"CUPS_SERVERROOT", (dir_ / "cups").string()},
      {"HOME", (dir_ / "home").string()},
      {"PRINTER", ""},
      {"LPDEST", ""},
  };
  return o;
}

}  // namespace orthix::testing
