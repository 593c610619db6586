// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading back the WAV file that ALSA's file PCM writes: mono 16-bit samples
// and their rate.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace orthix::testing {

struct Wav {
  unsigned rate = 0;
  std::vector<std::int16_t> samples;
};

// A mono 16-bit PCM WAV file; the data chunk runs to the end of the file
// (ALSA may not have written its final size yet).
std::optional<Wav> read_wav(const std::filesystem::path& path);

}  // namespace orthix::testing
