// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The Unicode rules from utf8proc, opened at the first need: a run whose
// words and typing stay within code page 437 maps none of it.
#pragma once

#include "console/unicode_rules.h"

namespace orthix {

class Utf8procUnicode final : public UnicodeSource {
 public:
  static constexpr const char* kLibrary = "libutf8proc.so.2";
  // The rules, loaded once for the run; nullptr when the library is missing
  // or lacks an entry point.
  const UnicodeRules* rules() const override;
  // Unicode's character names through libunistring (unistring_names.h).
  const CharacterNames* names() const override;
};

// The one source a run uses.
const UnicodeSource& utf8proc_unicode();

}  // namespace orthix
