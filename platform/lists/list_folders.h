// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Where this machine keeps word lists: the KVTML folders of the shared data
// folders ($XDG_DATA_DIRS, each with apps/kvtml/ as the KDE education
// programs and Debian's kdeedu-kvtml-data put them) and the user's own
// $XDG_DATA_HOME/orthix/lists/. A list there is known by a short name, its
// path below the folder without the extension: "fr/animals".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orthix {

struct ListFolder {
  std::string path;
  bool own = false;  // the user's folder, whose subfolders name no language
};

struct FoundList {
  std::string name;             // "fr/animals"
  std::string path;             // the file
  std::string folder_language;  // "fr" for a shared list in a language's folder, else ""
};

// The folders from the environment, the user's own first (it wins a name
// that is in both): $XDG_DATA_HOME (default ~/.local/share) /orthix/lists,
// then apps/kvtml under each folder of $XDG_DATA_DIRS (default
// /usr/local/share:/usr/share). A folder that is not absolute is ignored.
std::vector<ListFolder> list_folders();

// Every .kvtml and .txt file in the folders and their subfolders (two
// levels down), sorted by name within a folder; a name met again in a later
// folder is left out. Folders that are missing or cannot be read are
// skipped.
std::vector<FoundList> find_lists(const std::vector<ListFolder>& folders);

// The list of that short name, if there is one.
std::optional<FoundList> find_list(std::string_view name, const std::vector<ListFolder>& folders);

}  // namespace orthix
