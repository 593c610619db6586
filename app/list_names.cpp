// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Naming a word file by as much of its path as it takes (see list_names.h).
#include "app/list_names.h"

#include <algorithm>
#include <cstddef>

namespace orthix {
namespace {

// The last `parts` components of `path` ("" and the path itself when it has
// fewer).
std::string last_components(const std::string& path, std::size_t parts) {
  std::size_t start = path.size();
  for (std::size_t n = 0; n < parts; ++n) {
    const std::size_t slash = start == 0 ? std::string::npos : path.rfind('/', start - 1);
    if (slash == std::string::npos) return path;
    start = slash;
  }
  return path.substr(start + 1);
}

}  // namespace

std::string list_shown(const std::string& path, const std::vector<std::string>& all_paths) {
  const auto depth = static_cast<std::size_t>(std::count(path.begin(), path.end(), '/'));
  for (std::size_t parts = 1; parts <= depth; ++parts) {
    std::string tail = last_components(path, parts);
    const bool alone = std::none_of(all_paths.begin(), all_paths.end(), [&](const std::string& other) {
      return other != path && last_components(other, parts) == tail;
    });
    if (alone) return tail;
  }
  return path;
}

}  // namespace orthix
