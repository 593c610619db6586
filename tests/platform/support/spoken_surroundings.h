// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Surroundings for the built program with spoken words: the quiet devices,
// and ALSA's default device either a WAV file (for reading the sound back)
// or a card that does not exist (no sound device at all).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/temporary_folder.h"

namespace orthix::testing {

class SpokenSurroundings {
 public:
  enum class Sound { wav_file, none };
  explicit SpokenSurroundings(Sound sound);

  // The program run with these arguments in them.
  PtyTerminal::Options options(std::vector<std::string> arguments) const;
  // Where the sound goes with Sound::wav_file.
  std::filesystem::path wav() const { return folder_.path() / "speaker.wav"; }
  std::filesystem::path folder() const { return folder_.path(); }
  // Sets (or, with an empty value, removes) one more variable for the program.
  void set(const std::string& name, const std::string& value);

 private:
  QuietDevices quiet_;
  TemporaryFolder folder_{"orthix-spoken"};
  std::vector<std::pair<std::string, std::string>> extra_;
};

}  // namespace orthix::testing
