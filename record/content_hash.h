// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A short fingerprint of a word file's bytes (64-bit FNV-1a as 16 hex
// digits): enough to tell an edited list from the one practised before.
#pragma once

#include <string>
#include <string_view>

namespace orthix {

std::string content_hash(std::string_view bytes);

}  // namespace orthix
