// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The listing of the machine's word lists (see lists_listing.h).
#include "app/lists_listing.h"

#include "console/shown_text.h"
#include "console/utf8.h"

namespace orthix {
namespace {

constexpr std::size_t kNameColumns = 24;
constexpr std::size_t kTitleColumns = 30;
constexpr std::size_t kLanguageColumns = 9;

std::size_t characters(std::string_view text) {
  std::size_t count = 0;
  while (!text.empty()) {
    const Utf8Sequence s = decode_utf8(text);
    text.remove_prefix(s.length == 0 ? 1 : s.length);
    ++count;
  }
  return count;
}

// The outside text shown safely, cut to fit and padded to its column with
// at least one blank after it.
std::string column(std::string_view text, std::size_t width) {
  // The shortening counts an escape's characters its own way: shortened
  // further until it fits.
  std::string shown = shown_text(text, width - 1);
  for (std::size_t longest = width - 1; characters(shown) >= width && longest > 1;) shown = shown_text(text, --longest);
  const std::size_t used = characters(shown);
  shown.append(used < width ? width - used : 1, ' ');
  return shown;
}

// The name and the language are what --words and --language take: never
// shortened, so a long one pushes the rest of its line on.
std::string whole_column(std::string_view text, std::size_t width) {
  std::string shown = shown_text(text, kUnshortened);
  const std::size_t used = characters(shown);
  shown.append(used < width ? width - used : 1, ' ');
  return shown;
}

}  // namespace

std::string lists_listing(const std::vector<ListedList>& lists, const std::string& where) {
  if (lists.empty()) return "No word lists in " + shown_text(where) + "\n";
  std::string text;
  for (const ListedList& list : lists) {
    text += whole_column(list.name, kNameColumns);
    if (const auto* refusal = std::get_if<std::string>(&list.read)) {
      text += "cannot be read: " + shown_text(*refusal) + "\n";
      continue;
    }
    const auto& reading = std::get<ListReading>(list.read);
    text += column(reading.title.empty() ? "-" : reading.title, kTitleColumns);
    const std::string& language = reading.language.empty() ? list.folder_language : reading.language;
    text += whole_column(language.empty() ? "-" : language, kLanguageColumns);
    text += std::to_string(reading.entries) + (reading.entries == 1 ? " entry, " : " entries, ") +
            std::to_string(reading.words.size()) + " to ask";
    if (reading.inactive != 0) text += " (" + std::to_string(reading.inactive) + " inactive)";
    text += "\n";
  }
  return text;
}

}  // namespace orthix
