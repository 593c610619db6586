// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A temporary XDG_STATE_HOME of a test's own, removed at the end: where the
// history file of the program (or of the headless drill) is made.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tests/platform/support/temporary_folder.h"

namespace orthix::testing {

class TemporaryState {
 public:
  TemporaryState() : folder_("orthix-state"), dir_(folder_.path()) {
    chmod(dir_.c_str(), 0755);  // a test may run the program as another user
  }

  std::string dir() const { return dir_.string(); }
  std::string history_file() const { return (dir_ / "orthix" / "history.sqlite").string(); }
  // For this process, as the headless drill reads it.
  void set_for_this_process() const { setenv("XDG_STATE_HOME", dir_.c_str(), 1); }

 private:
  TemporaryFolder folder_;
  std::filesystem::path dir_;
};

inline std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orthix::testing
