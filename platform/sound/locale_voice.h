// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Which eSpeak NG language the user's locale asks for: de_DE.UTF-8 gives de,
// pt_BR gives pt-br where there is such a voice and pt otherwise.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orthix {

// The locale that names the user's language: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; "" when none is.
std::string messages_locale();

// The language of `locale` ("de_DE.UTF-8@euro") among `languages` (eSpeak NG
// language names such as "de", "pt-br"): the language with its territory
// when one is listed, else the language alone, else "en" (also for the C and
// POSIX locales).
std::string voice_for_locale(std::string_view locale, const std::vector<std::string>& languages);

// The language of a word list's code ("fr", "en_GB", "pt-BR", "sr@latin")
// among `languages` in the same way, but "" when eSpeak NG has none of it.
std::string voice_for_list(std::string_view code, const std::vector<std::string>& languages);

}  // namespace orthix
