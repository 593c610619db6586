// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The locale's language as an eSpeak NG voice (see locale_voice.h).
#include "platform/sound/locale_voice.h"

#include <algorithm>
#include <cstdlib>

#include "console/text_helpers.h"

namespace orthix {

std::string messages_locale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

std::string voice_for_locale(std::string_view locale, const std::vector<std::string>& languages) {
  // language[_territory][.codeset][@modifier]
  const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
  const auto listed = [&languages](const std::string& name) {
    return std::find(languages.begin(), languages.end(), name) != languages.end();
  };
  std::string full = to_lower(base);
  std::replace(full.begin(), full.end(), '_', '-');
  std::string language = full.substr(0, full.find('-'));
  if (base == "C" || base == "POSIX" || language.empty()) return "en";
  if (full != language && listed(full)) return full;
  if (listed(language)) return language;
  return "en";
}

std::string voice_for_list(std::string_view code, const std::vector<std::string>& languages) {
  std::string voice = voice_for_locale(code, languages);
  // "en" is also the answer for a language eSpeak NG lacks.
  if (voice == "en" && to_lower(code.substr(0, code.find_first_of("_-.@"))) != "en") return "";
  return voice;
}

}  // namespace orthix
