// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading a KVTML file, the XML word lists of the KDE education programs:
// the 2.0 form (identifiers, entries with a translation per language) and
// the older 1 form (<e><o>...</o><t>...</t></e>). Parsed with expat, loaded
// at the first file that needs it. Nothing outside the file is ever read,
// and a file that declares an entity is refused before anything is
// expanded, so a doctype that points elsewhere or a billion laughs costs
// nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "record/list_entries.h"
#include "record/word_list_reader.h"

namespace orthix {

// The run-time name of expat.
inline constexpr const char* kExpatLibrary = "libexpat.so.1";

// The entries in the file's first language, or in `language` (an
// identifier's locale, "fr", told without regard to case or to "-" against
// "_"); inactive entries skipped. A file that is not well-formed is refused
// with the line and column expat gives, and one that is too large, names
// no such language or is not a KVTML list with a line of its own.
std::variant<ListEntries, WordListProblem> read_kvtml(std::string_view bytes,
                                                      const std::optional<std::string>& language);

}  // namespace orthix
