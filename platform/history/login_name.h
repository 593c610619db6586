// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The account's login name: the learner when none is named, and the owner of
// the answers kept before there were learners.
#pragma once

#include <string>

namespace orthix {

// From the user database, else LOGNAME or USER, else "uid N".
std::string login_name();

}  // namespace orthix
