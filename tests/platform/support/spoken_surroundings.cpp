// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The spoken words' surroundings (see spoken_surroundings.h).
#include "tests/platform/support/spoken_surroundings.h"

#include <fstream>
#include <utility>

namespace orthix::testing {

// The configuration is written into folder_, which exists by the time the body runs because
// members are built first. The file PCM passes the sound on to a null slave, so recording to the
// WAV needs no sound card.
SpokenSurroundings::SpokenSurroundings(Sound sound) {
  const auto config = folder_.path() / "asound.conf";
  if (sound == Sound::wav_file) {
    // The unnamed stream closes at the end of the statement, so the whole configuration is on disk
    // before a program can be started.
    std::ofstream(config) << "pcm.!default {\n  type file\n  slave { pcm { type null } }\n  file \"" << wav().string()
                          << "\"\n  format \"wav\"\n}\n";
  } else {
    std::ofstream(config) << "pcm.!default { type hw card \"nosuch\" }\n";
  }
  extra_ = {{"ALSA_CONFIG_PATH", config.string()}, {"ESPEAK_DATA_PATH", ""}};
}

void SpokenSurroundings::set(const std::string& name, const std::string& value) {
  for (auto& [n, v] : extra_) {
    if (n == name) {
      v = value;
      return;
    }
  }
  extra_.emplace_back(name, value);
}

// Works on a copy of the quiet devices' options. A name in extra_ takes over the entry already
// there instead of adding a second one, so each override leaves a single value for its name.
PtyTerminal::Options SpokenSurroundings::options(std::vector<std::string> arguments) const {
  PtyTerminal::Options o = quiet_.options();
  o.arguments = std::move(arguments);
  for (const auto& [name, value] : extra_) {
    bool replaced = false;
    for (auto& [n, v] : o.environment) {
      if (n == name) {
        v = value;
        replaced = true;
      }
    }
    if (!replaced) o.environment.emplace_back(name, value);
  }
  return o;
}

}  // namespace orthix::testing
