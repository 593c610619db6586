// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Whether the terminal's locale can show an own list's words, decided before
// the terminal is touched: a UTF-8 locale shows every letter the list may
// hold; a one-byte locale (Latin-1, KOI8-R ...) only those of its set.
#pragma once

#include <optional>
#include <string>

#include "record/word_source.h"

namespace orthix {

// The refusal naming the first word with a letter beyond the code page that
// the locale's set lacks ("polish.txt: "łódź" has "ł", which the terminal's
// character set ISO-8859-1 lacks"); nothing when every word can be shown.
std::optional<std::string> words_the_locale_lacks(const OwnWordList& list);

}  // namespace orthix
