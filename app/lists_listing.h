// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// What `orthix --lists` prints: one line a list the machine has, with its
// short name (what --words takes), title, language, how many entries it has
// and how many of them the drill can ask; a list that cannot be read says
// why in its line.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "app/list_reading.h"

namespace orthix {

struct ListedList {
  std::string name;                             // "fr/animals"
  std::string folder_language;                  // for a file that names no language
  std::variant<ListReading, std::string> read;  // the words, or the refusal ("112:16: not well-formed ...")
};

// `where` names the folders looked in, for the line that says none holds a
// list.
std::string lists_listing(const std::vector<ListedList>& lists, const std::string& where);

}  // namespace orthix
