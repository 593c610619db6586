// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A list file's entries as it gives them, before the drill's rules for an
// entry are applied: what a structured list (KVTML) is read into.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orthix {

struct ListEntry {
  std::string text;      // UTF-8, as the file writes it, blanks around dropped
  std::string sentence;  // UTF-8, one line, "" when the entry has none
};

struct ListEntries {
  std::string title;               // "" when the file has none
  std::string language;            // the language the texts are in ("fr", "en_GB"), "" when the file does not say
  std::vector<ListEntry> entries;  // the active ones
  std::size_t inactive = 0;        // entries the file marks inactive, not among them
};

}  // namespace orthix
