// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// zlib's gzread passes a file that is not gzip data through as it is, so
// one reader serves both.
#include "platform/window/compressed_file.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>

namespace orthix {

std::variant<std::string, FileProblem> read_maybe_gzipped(const std::string& path, std::size_t limit) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return FileProblem{path + ": " + std::strerror(errno)};
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const int n = gzread(file, buffer, sizeof buffer);
    if (n < 0) {
      int code = 0;
      const char* why = gzerror(file, &code);
      std::string problem = path + ": " + (code == Z_ERRNO ? std::strerror(errno) : why);
      gzclose(file);
      return FileProblem{problem};
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > limit) {
      gzclose(file);
      return FileProblem{path + ": larger than " + std::to_string(limit) + " bytes"};
    }
  }
  gzclose(file);
  return bytes;
}

}  // namespace orthix
