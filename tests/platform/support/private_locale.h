// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A Latin-1 locale of the test's own, for the terminal tests of a one-byte
// locale.
#pragma once

#include <string>

namespace orthix::testing {

// The folder (for LOCPATH) holding en_US.ISO-8859-1, made with localedef in a
// private folder so the machine's locales stay as they are; made once for
// the test process and removed when it ends. Empty when it cannot be made.
std::string private_latin1_locales();

}  // namespace orthix::testing
