// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Who the run is for and which calendar day it is: the --learner named, or
// the account's login name; today in the local time zone by this machine's
// clock.
#pragma once

#include <cstdint>
#include <string>

#include "app/command_line.h"

namespace orthix {

std::string learner_of(const CommandLine& command);

std::int64_t local_today();

}  // namespace orthix
