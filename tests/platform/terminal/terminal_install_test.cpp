// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// cmake --install puts the program and its manual page where they belong.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(TerminalInstall, InstallsTheProgramAndItsManualPage) {
  char dir_template[] = "/tmp/orthix_install_XXXXXX";
  const char* dir = mkdtemp(dir_template);
  ASSERT_NE(dir, nullptr);
  const std::string prefix = dir;
  const std::string command = std::string("'") + CMAKE_COMMAND + "' --install '" + ORTHIX_BUILD_DIR + "' --prefix '" +
                              prefix + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  const std::string program = prefix + "/bin/orthix";
  EXPECT_EQ(access(program.c_str(), X_OK), 0) << program;
  std::ifstream page(prefix + "/share/man/man6/orthix.6");
  ASSERT_TRUE(page.good());
  // The page's first line after its comments (the licence header) is its title.
  std::string first_line;
  while (std::getline(page, first_line) && first_line.starts_with(".\\\"")) {
  }
  EXPECT_TRUE(first_line.starts_with(".TH ORTHIX 6")) << first_line;
  std::filesystem::remove_all(prefix);
}

}  // namespace
