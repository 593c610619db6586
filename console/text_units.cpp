// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The run's characters beyond the code page, and texts as units (see
// text_units.h).
#include "console/text_units.h"

#include <deque>
#include <mutex>
#include <unordered_map>

#include "console/cp437_table.h"
#include "console/utf8.h"

namespace orthix {
namespace {

// Written by the program's thread, read by a host that draws on its own:
// one lock, held only to look up or add.
class BeyondTable {
 public:
  TextUnit unit(std::string_view utf8) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (const auto found = units_.find(std::string(utf8)); found != units_.end()) return found->second;
    if (texts_.size() >= kMostUnits) return 0;
    texts_.emplace_back(utf8);
    const auto unit = static_cast<TextUnit>(kFirstBeyondUnit + texts_.size() - 1);
    units_.emplace(texts_.back(), unit);
    return unit;
  }
  std::string text(TextUnit unit) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t i = unit - kFirstBeyondUnit;
    return unit >= kFirstBeyondUnit && i < texts_.size() ? texts_[i] : std::string();
  }

 private:
  static constexpr std::size_t kMostUnits = 0x10000 - kFirstBeyondUnit;
  std::mutex mutex_;
  std::deque<std::string> texts_;
  std::unordered_map<std::string, TextUnit> units_;
};

BeyondTable& table() {
  static auto* const kTable = new BeyondTable();  // kept to the very end: a host may still draw
  return *kTable;
}

// Whether a character beyond the code page begins at byte i: code 0 with a
// unit of 256 or more after it (a run of code 0, the blank some screens
// write, is never one).
bool beyond_at(std::string_view text, std::size_t i) {
  return text[i] == kBeyondMark && i + 2 < text.size() && text[i + 2] != '\0';
}

}  // namespace

TextUnit beyond_unit(std::string_view utf8) { return table().unit(utf8); }

std::string beyond_text(TextUnit unit) { return table().text(unit); }

std::u16string text_units(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (beyond_at(text, i)) {
      units.push_back(static_cast<char16_t>(static_cast<std::uint8_t>(text[i + 1]) |
                                            (static_cast<std::uint8_t>(text[i + 2]) << 8)));
      i += 2;
    } else {
      units.push_back(static_cast<char16_t>(static_cast<std::uint8_t>(text[i])));
    }
  }
  return units;
}

std::string units_text(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (const char16_t unit : units) {
    if (is_beyond(unit)) {
      text += kBeyondMark;
      text += static_cast<char>(unit & 0xFF);
      text += static_cast<char>(unit >> 8);
    } else {
      text += static_cast<char>(unit);
    }
  }
  return text;
}

std::size_t text_length(std::string_view text) {
  if (!has_beyond(text)) return text.size();
  return text_units(text).size();
}

bool has_beyond(std::string_view text) {
  for (std::size_t i = text.find(kBeyondMark); i != std::string_view::npos; i = text.find(kBeyondMark, i + 1))
    if (beyond_at(text, i)) return true;
  return false;
}

std::string unit_utf8(TextUnit unit) {
  if (is_beyond(unit)) return beyond_text(unit);
  return encode_utf8(cp437_glyph(static_cast<std::uint8_t>(unit)));
}

}  // namespace orthix
