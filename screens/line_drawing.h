// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The fixed screens keep their block lettering and rules readable in the
// source as UTF-8 line-drawing characters; the screen takes code-page-437
// bytes. This turns the one into the other.
#pragma once

#include <string>
#include <string_view>

namespace orthix {

// Every byte below 128 stays as it is; each character of the code page's
// upper half (the line-drawing characters and shades among them) becomes its
// code-page-437 code. Anything else becomes '?', which the screen tests would
// show at once.
std::string to_code_page(std::string_view utf8);

}  // namespace orthix
