// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The environment a test's word lists are found in: XDG_DATA_HOME and
// XDG_DATA_DIRS pointing into a folder of the test's own, put back as they
// were when the test ends; and the files written there.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/support/temporary_folder.h"

namespace orthix::testing {

class ListEnvironment {
 public:
  ListEnvironment() : folder_("orthix-lists"), old_home_(read("XDG_DATA_HOME")), old_dirs_(read("XDG_DATA_DIRS")) {
    setenv("XDG_DATA_HOME", home().c_str(), 1);
    setenv("XDG_DATA_DIRS", shared().c_str(), 1);
  }
  ~ListEnvironment() {
    put_back("XDG_DATA_HOME", old_home_);
    put_back("XDG_DATA_DIRS", old_dirs_);
  }
  ListEnvironment(const ListEnvironment&) = delete;
  ListEnvironment& operator=(const ListEnvironment&) = delete;

  std::string home() const { return (folder_.path() / "home").string(); }
  std::string shared() const { return (folder_.path() / "shared").string(); }
  // The user's own lists and the shared KVTML folder.
  std::filesystem::path own_lists() const { return folder_.path() / "home/orthix/lists"; }
  std::filesystem::path kvtml() const { return folder_.path() / "shared/apps/kvtml"; }

  // Writes `text` to `path` (its folders made); the path, as a string.
  static std::string write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

 private:
  static std::optional<std::string> read(const char* name) {
    const char* value = getenv(name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
  }
  static void put_back(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  TemporaryFolder folder_;
  std::optional<std::string> old_home_;
  std::optional<std::string> old_dirs_;
};

// A KVTML 2.0 list of one language, `locale`, whose entries are these texts,
// each with the comment "About <text>".
inline std::string kvtml_list(const std::string& locale, const std::vector<std::string>& texts,
                              const std::string& title = "Animals") {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n<information><title>" +
                    title + "</title></information>\n<identifiers><identifier id=\"0\"><locale>" + locale +
                    "</locale></identifier></identifiers>\n<entries>\n";
  for (const std::string& text : texts)
    xml += "<entry><translation id=\"0\"><text>" + text + "</text><comment>About " + text +
           "</comment></translation></entry>\n";
  return xml + "</entries>\n</kvtml>\n";
}

}  // namespace orthix::testing
