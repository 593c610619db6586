// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// ORTHIX: the command line read, then an answer that ends at once or the
// drill on this machine's terminal, speaker, printer and history.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "run/immediate_answer.h"
#include "run/real_run.h"
#include "run/run_ending.h"

int main(int argc, char** argv) {
  try {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = orthix::parse_command_line(arguments);
    if (const auto* refusal = std::get_if<std::string>(&parsed))
      return orthix::finish_with(orthix::RunEnding::refusal(2, *refusal));
    const auto& command = std::get<orthix::CommandLine>(parsed);
    if (const auto answer = orthix::immediate_answer(command)) return orthix::finish_with(*answer);
    return orthix::run_drill(command);
  } catch (const std::exception& error) {
    // Before the terminal is taken or after it is given back: the run's own
    // errors are caught where the terminal is held.
    std::fprintf(stderr, "orthix: %s\n", error.what());
    return 1;
  }
}
