// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The answers that end the program at once, without the terminal: --help,
// --version, --print-words, --history (with --csv), --learners and --voices.
#pragma once

#include <optional>

#include "app/command_line.h"
#include "run/run_ending.h"

namespace orthix {

// The answer the command line asks for, or nothing when it asks for the drill.
std::optional<RunEnding> immediate_answer(const CommandLine& command);

}  // namespace orthix
