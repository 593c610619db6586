// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The WAV reader (see wav_file.h).
#include "tests/platform/support/wav_file.h"

#include <fstream>
#include <iterator>
#include <string>

namespace orthix::testing {
namespace {

// Goes from the highest byte down, so 44 AC 00 00 (hex) gives 0xAC44, 44100. Without the cast to
// unsigned char, a byte from 0x80 up could be sign-extended and spoil the bits above it. The
// caller makes sure that the bytes are there.
std::uint32_t little_endian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int k = size - 1; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
  return v;
}

}  // namespace

std::optional<Wav> read_wav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  Wav wav;
  bool format_ok = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = little_endian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    if (id == "fmt " && body + 16 <= bytes.size()) {
      format_ok = little_endian(bytes, body, 2) == 1 && little_endian(bytes, body + 2, 2) == 1 &&
                  little_endian(bytes, body + 14, 2) == 16;
      wav.rate = little_endian(bytes, body + 4, 4);
    } else if (id == "data") {
      // The format must have been accepted before the samples, since only then is their layout
      // known.
      if (!format_ok) return std::nullopt;
      // An odd byte left at the end is half a sample and is dropped.
      for (std::size_t k = body; k + 1 < bytes.size(); k += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(little_endian(bytes, k, 2)));
      }
      return wav;
    }
    // Chunks start on even offsets: a body at 20 with size 5 puts the next header at 26.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace orthix::testing
