// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// How the history names a word file: by its file name, or by as much of its
// path as tells it from another list of the same file name.
#pragma once

#include <string>
#include <vector>

namespace orthix {

// `path` among `all_paths` (absolute paths of the word files drilled): its
// last components, as few as make it unlike every other path's same number
// of last components; the whole path when nothing shorter does.
std::string list_shown(const std::string& path, const std::vector<std::string>& all_paths);

}  // namespace orthix
