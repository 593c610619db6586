// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Unicode's character names from libunistring, opened at the first need: a
// run whose lists need no message never maps it.
#pragma once

#include "console/unicode_rules.h"

namespace orthix {

inline constexpr const char* kUnistringLibrary = "libunistring.so.2";

// The names, loaded once for the run; nullptr when the library is missing or
// lacks its entry point.
const CharacterNames* unistring_names();

}  // namespace orthix
