// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The Unicode rules through utf8proc (see utf8proc_unicode.h). Every answer
// comes from the library's own tables; this file only says which of them the
// drill asks.
#include "platform/unicode/utf8proc_unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "console/utf8.h"
#include "platform/shared_library.h"
#include "platform/unicode/unistring_names.h"

namespace orthix {
namespace {

struct Utf8proc : EntryPoints {
  Utf8proc() : EntryPoints(Utf8procUnicode::kLibrary) {}
  EntryPoint<decltype(&utf8proc_map)> map{*this, "utf8proc_map"};
  EntryPoint<decltype(&utf8proc_decompose_char)> decompose_char{*this, "utf8proc_decompose_char"};
  EntryPoint<decltype(&utf8proc_get_property)> get_property{*this, "utf8proc_get_property"};
  EntryPoint<decltype(&utf8proc_category)> category{*this, "utf8proc_category"};
  EntryPoint<decltype(&utf8proc_charwidth)> charwidth{*this, "utf8proc_charwidth"};
  EntryPoint<decltype(&utf8proc_tolower)> tolower{*this, "utf8proc_tolower"};
  EntryPoint<decltype(&utf8proc_grapheme_break_stateful)> grapheme_break_stateful{*this,
                                                                                  "utf8proc_grapheme_break_stateful"};
};

// The code points of a UTF-8 text; a byte that begins no character is
// skipped (the callers hand in checked text).
template <typename Each>
void for_each_code_point(std::string_view utf8, Each each) {
  while (!utf8.empty()) {
    const Utf8Sequence s = decode_utf8(utf8);
    if (s.status == Utf8Sequence::Status::complete) each(s.character);
    utf8.remove_prefix(s.length == 0 ? utf8.size() : s.length);
  }
}

class Rules final : public UnicodeRules {
 public:
  explicit Rules(const Utf8proc& u) : u_(u) {}

  std::string composed(std::string_view utf8) const override {
    return mapped(utf8, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  }

  std::string folded(std::string_view utf8) const override {
    std::string folded_text;
    for_each_code_point(utf8, [&](char32_t c) { folded_text += encode_utf8(simple_folding(c)); });
    return composed(folded_text);
  }

  CharacterKind kind(char32_t c) const override {
    const auto code = static_cast<utf8proc_int32_t>(c);
    const utf8proc_property_t* property = u_.get_property(code);
    const utf8proc_category_t category = u_.category(code);
    if (category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_CF || category == UTF8PROC_CATEGORY_ZL ||
        category == UTF8PROC_CATEGORY_ZP || category == UTF8PROC_CATEGORY_CS || property->ignorable) {
      return CharacterKind::control;
    }
    if (property->bidi_class == UTF8PROC_BIDI_CLASS_R || property->bidi_class == UTF8PROC_BIDI_CLASS_AL)
      return CharacterKind::right_to_left;
    if (u_.charwidth(code) == 2) return category == UTF8PROC_CATEGORY_SO ? CharacterKind::emoji : CharacterKind::wide;
    switch (category) {
      case UTF8PROC_CATEGORY_MN:
        // A mark that stacks on its letter; one of class 0 is a vowel sign or
        // the like of a script that builds its signs from parts.
        return property->combining_class != 0 ? CharacterKind::mark : CharacterKind::joining;
      case UTF8PROC_CATEGORY_MC:
        return CharacterKind::joining;
      case UTF8PROC_CATEGORY_LU:
      case UTF8PROC_CATEGORY_LL:
      case UTF8PROC_CATEGORY_LT:
      case UTF8PROC_CATEGORY_LM:
        return CharacterKind::letter;
      case UTF8PROC_CATEGORY_LO:
        return CharacterKind::joining;
      default:
        return CharacterKind::other;
    }
  }

  std::vector<std::string> characters(std::string_view utf8) const override {
    std::vector<std::string> shown;
    utf8proc_int32_t state = 0;
    utf8proc_int32_t before = -1;
    while (!utf8.empty()) {
      const Utf8Sequence s = decode_utf8(utf8);
      const std::size_t length = s.length == 0 ? utf8.size() : s.length;
      const auto c = static_cast<utf8proc_int32_t>(s.character);
      if (before < 0 || u_.grapheme_break_stateful(before, c, &state)) shown.emplace_back();
      shown.back().append(utf8.substr(0, length));
      before = c;
      utf8.remove_prefix(length);
    }
    return shown;
  }

  PastedKind pasted_kind(char32_t c) const override {
    switch (u_.category(static_cast<utf8proc_int32_t>(c))) {
      case UTF8PROC_CATEGORY_ZS:
        return PastedKind::blank;
      case UTF8PROC_CATEGORY_CF:
        return PastedKind::invisible;
      case UTF8PROC_CATEGORY_PD:
        return PastedKind::dash;
      default:
        return PastedKind::other;
    }
  }

 private:
  std::string mapped(std::string_view utf8, utf8proc_option_t options) const {
    utf8proc_uint8_t* out = nullptr;
    const utf8proc_ssize_t n = u_.map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                                      static_cast<utf8proc_ssize_t>(utf8.size()), &out, options);
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(out, &std::free);
    if (n < 0) return std::string(utf8);
    return {reinterpret_cast<const char*>(out), static_cast<std::size_t>(n)};
  }

  // The folding of one character, as far as it goes: its code points and
  // how many.
  std::size_t full_folding(utf8proc_int32_t c, std::array<utf8proc_int32_t, 8>& out) const {
    int boundary = 0;
    const utf8proc_ssize_t n = u_.decompose_char(c, out.data(), static_cast<utf8proc_ssize_t>(out.size()),
                                                 UTF8PROC_CASEFOLD, &boundary);
    return n < 0 || static_cast<std::size_t>(n) > out.size() ? 0 : static_cast<std::size_t>(n);
  }

  // Simple case folding: the library folds fully (ß to ss). Where the full
  // folding is one character it is the simple one; where it is more, the
  // simple folding is the small letter when that folds to the same, else the
  // character itself (so ẞ gives ß, ß stays, İ stays).
  char32_t simple_folding(char32_t c) const {
    const auto code = static_cast<utf8proc_int32_t>(c);
    std::array<utf8proc_int32_t, 8> full{};
    const std::size_t n = full_folding(code, full);
    if (n == 1) return static_cast<char32_t>(full[0]);
    if (n == 0) return c;
    const utf8proc_int32_t small = u_.tolower(code);
    if (small == code) return c;
    std::array<utf8proc_int32_t, 8> of_small{};
    const std::size_t m = full_folding(small, of_small);
    return m == n && std::equal(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n), of_small.begin())
               ? static_cast<char32_t>(small)
               : c;
  }

  const Utf8proc& u_;
};

}  // namespace

const UnicodeRules* Utf8procUnicode::rules() const {
  static const Rules* const kRules = [] {
    const auto& loaded = entry_points_once<Utf8proc>();
    return loaded.complete() ? new Rules(loaded) : nullptr;
  }();
  return kRules;
}

const CharacterNames* Utf8procUnicode::names() const { return unistring_names(); }

const UnicodeSource& utf8proc_unicode() {
  static const Utf8procUnicode kSource;
  return kSource;
}

}  // namespace orthix
