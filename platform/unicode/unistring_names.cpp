// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Character names through libunistring (see unistring_names.h): the one file
// with its header.
#include "platform/unicode/unistring_names.h"

#include <uniname.h>

#include <array>
#include <string>

#include "platform/shared_library.h"

namespace orthix {
namespace {

struct Unistring : EntryPoints {
  Unistring() : EntryPoints(kUnistringLibrary) {}
  EntryPoint<decltype(&unicode_character_name)> character_name{*this, "unicode_character_name"};
};

class Names final : public CharacterNames {
 public:
  explicit Names(const Unistring& u) : u_(u) {}

  std::string name(char32_t c) const override {
    if (c > 0x10FFFF) return "";
    std::array<char, UNINAME_MAX> buffer{};
    const char* found = u_.character_name(static_cast<ucs4_t>(c), buffer.data());
    return found == nullptr ? "" : std::string(found);
  }

 private:
  const Unistring& u_;
};

}  // namespace

const CharacterNames* unistring_names() {
  static const Names* const kNames = [] {
    const auto& loaded = entry_points_once<Unistring>();
    return loaded.complete() ? new Names(loaded) : nullptr;
  }();
  return kNames;
}

}  // namespace orthix
