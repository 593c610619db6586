// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Finding the machine's word lists (see list_folders.h).
#include "platform/lists/list_folders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

namespace orthix {
namespace {

namespace fs = std::filesystem;

// Depth counts from 0 for entries directly in the folder, so "a/b/x.txt" (depth 2) is still found
// while a directory "a/b/c" is not entered.
constexpr int kDeepestSubfolder = 2;

// An unset variable and an empty one both come back as "", so callers apply their defaults to
// either.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

// The match is case-sensitive: "x.TXT" is not a list.
bool is_list_file(const fs::path& path) { return path.extension() == ".kvtml" || path.extension() == ".txt"; }

void add_folder(std::vector<ListFolder>& folders, const std::string& base, const char* below, bool own) {
  // The empty test must come first, since front() on an empty string is undefined.
  if (base.empty() || base.front() != '/') return;
  folders.push_back({(fs::path(base) / below).string(), own});
}

// The lists of one folder, sorted by name.
std::vector<FoundList> lists_in(const ListFolder& folder) {
  std::vector<FoundList> found;
  std::error_code error;
  fs::recursive_directory_iterator it(folder.path, fs::directory_options::skip_permission_denied, error);
  // A failed step ends the walk but keeps the lists already found.
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (it.depth() >= kDeepestSubfolder) it.disable_recursion_pending();
    // Kept apart from `error`, so one unreadable entry is skipped without ending the loop.
    std::error_code kind_error;
    if (!it->is_regular_file(kind_error) || !is_list_file(it->path())) continue;
    const fs::path relative = it->path().lexically_relative(folder.path);
    // "fr/animals.kvtml" becomes "fr" / "animals", hence the name "fr/animals".
    FoundList list{(relative.parent_path() / relative.stem()).string(), it->path().string(), ""};
    // Only the first component counts: "fr/verbs/x.txt" gives "fr", and a file at the top level
    // keeps "".
    if (!folder.own && relative.has_parent_path()) list.folder_language = relative.begin()->string();
    found.push_back(std::move(list));
  }
  std::ranges::sort(found, [](const FoundList& a, const FoundList& b) { return a.name < b.name; });
  return found;
}

}  // namespace

std::vector<ListFolder> list_folders() {
  std::vector<ListFolder> folders;
  std::string home_data = environment("XDG_DATA_HOME");
  if (home_data.empty() && !environment("HOME").empty()) home_data = environment("HOME") + "/.local/share";
  add_folder(folders, home_data, "orthix/lists", true);
  std::string shared = environment("XDG_DATA_DIRS");
  if (shared.empty()) shared = "/usr/local/share:/usr/share";
  std::size_t start = 0;
  // For "/a:/b" the pieces start at 0 and 3, then start becomes 6, past the size of 5, and the
  // loop ends. An empty piece is dropped by add_folder.
  while (start <= shared.size()) {
    const std::size_t end = std::min(shared.find(':', start), shared.size());
    add_folder(folders, shared.substr(start, end - start), "apps/kvtml", false);
    start = end + 1;
  }
  return folders;
}

std::vector<FoundList> find_lists(const std::vector<ListFolder>& folders) {
  std::vector<FoundList> all;
  std::set<std::string> names;
  for (const ListFolder& folder : folders) {
    for (FoundList& list : lists_in(folder)) {
      // insert() reports false for a name already taken, so the order of `folders` decides which
      // list wins.
      if (names.insert(list.name).second) all.push_back(std::move(list));
    }
  }
  return all;
}

// Walks all the folders again at each call; the name must match exactly, without extension.
std::optional<FoundList> find_list(std::string_view name, const std::vector<ListFolder>& folders) {
  for (FoundList& list : find_lists(folders)) {
    if (list.name == name) return std::move(list);
  }
  return std::nullopt;
}

}  // namespace orthix
