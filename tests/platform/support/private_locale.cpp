// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A Latin-1 locale of the test's own (see private_locale.h).
#include "tests/platform/support/private_locale.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace orthix::testing {

std::string private_latin1_locales() {
  // Made once for the test process and removed when it ends.
  struct Folder {
    std::string path;
    Folder() {
      std::string pattern = (std::filesystem::temp_directory_path() / "orthix-locale-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) return;
      const std::string command = "localedef -i en_US -f ISO-8859-1 '" + pattern + "/en_US.ISO-8859-1' >/dev/null 2>&1";
      const bool made = std::system(command.c_str()) == 0;
      if (made) path = pattern;
      else std::filesystem::remove_all(pattern);
    }
    ~Folder() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

}  // namespace orthix::testing
