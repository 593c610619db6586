// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A shell command run to its end: its exit status and what it wrote on
// standard output (standard error goes where the command sends it).
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace orthix::testing {

struct CommandOutput {
  int status = -1;  // the exit status; -1 when it did not exit or could not start
  std::string output;
};

inline CommandOutput run_command(const std::string& command) {
  CommandOutput ran;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return ran;
  char block[4096];
  std::size_t n = 0;
  while ((n = fread(block, 1, sizeof block, pipe)) > 0) ran.output.append(block, n);
  const int status = pclose(pipe);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

}  // namespace orthix::testing
