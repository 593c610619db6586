// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A whole file read into memory, unpacked on the way when it is gzip data
// (as Debian ships its console fonts), plain otherwise. A file larger than
// the limit once unpacked is refused rather than filling memory.
#pragma once

#include <cstddef>
#include <string>
#include <variant>

namespace orthix {

struct FileProblem {
  std::string why;  // one line: the path and the reason
};

// The file's bytes, or why they cannot be had.
std::variant<std::string, FileProblem> read_maybe_gzipped(const std::string& path, std::size_t limit);

}  // namespace orthix
