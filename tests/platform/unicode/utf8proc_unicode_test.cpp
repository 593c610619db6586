// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The Unicode rules the drill asks of the library: composition, simple case
// folding, the kinds of character, and the characters as the learner sees them.
#include "platform/unicode/utf8proc_unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orthix {
namespace {

// The library is a build dependency: its absence fails every test here.
class Utf8procUnicode : public testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use rules()
  // without a library behind it.
  void SetUp() override { ASSERT_NE(utf8proc_unicode().rules(), nullptr) << "libutf8proc.so.2 cannot be loaded"; }
  // Dereferences the pointer without a check and so relies on SetUp having found it non-null.
  static const UnicodeRules& rules() { return *utf8proc_unicode().rules(); }
};

struct TextCase {
  const char* label;
  std::string in;
  std::string out;
};

TEST_F(Utf8procUnicode, ComposesALetterWithItsMarks) {
  const TextCase cases[] = {
      {"e and acute", "cafe\u0301", "caf\u00E9"},
      {"already composed", "\u0141\u00F3d\u017A", "\u0141\u00F3d\u017A"},
      {"A and ring", "A\u030Angstr\u00F6m", "\u00C5ngstr\u00F6m"},
      {"Greek alpha and tonos", "\u03B1\u0301", "\u03AC"},
      {"Cyrillic i and breve", "\u0438\u0306", "\u0439"},
      {"marks in canonical order", "a\u0301\u0323", "\u1EA1\u0301"},
      {"a mark no letter takes stays", "x\u0301", "x\u0301"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(rules().composed(c.in), c.out) << c.label;
}

TEST_F(Utf8procUnicode, FoldsCaseSimplyAndNoFurther) {
  const TextCase cases[] = {
      {"Polish capitals", "\u0141\u00D3D\u0179", "\u0142\u00F3d\u017A"},
      {"Greek with final sigma", "\u03A3\u039F\u03A6\u038A\u0391 \u03C2", "\u03C3\u03BF\u03C6\u03AF\u03B1 \u03C3"},
      {"Russian", "\u041C\u041E\u0421\u041A\u0412\u0410", "\u043C\u043E\u0441\u043A\u0432\u0430"},
      {"sharp s stays", "Stra\u00DFe", "stra\u00DFe"},
      {"capital sharp s to sharp s", "STRA\u1E9EE", "stra\u00DFe"},
      {"dotted capital I stays", "\u0130stanbul", "\u0130stanbul"},
      {"a decomposed capital folds and composes", "E\u0301cole", "\u00E9cole"},
      {"titlecase digraph", "\u01C5", "\u01C6"},
      {"accent kept", "\u00C9", "\u00E9"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(rules().folded(c.in), c.out) << c.label;
  // Two pairs that must stay distinct after folding: the first fails if full folding slips in, the
  // second if accents are stripped.
  EXPECT_NE(rules().folded("stra\u00DFe"), rules().folded("strasse"));
  EXPECT_NE(rules().folded("caf\u00E9"), rules().folded("cafe"));
}

struct KindCase {
  const char* label;
  char32_t c;
  CharacterKind kind;
};

TEST_F(Utf8procUnicode, SaysWhatKindOfCharacterACodePointIs) {
  // The kinds cut across the Unicode categories, so the order of the checks matters. The
  // Devanagari vowel sign is a combining mark by category but counts as joining, the presentation
  // selector is a nonspacing mark but counts as control, and Hebrew and Arabic letters are
  // right_to_left rather than letter.
  const KindCase cases[] = {
      {"ASCII letter", U'a', CharacterKind::letter},
      {"Polish L with stroke", U'\u0141', CharacterKind::letter},
      {"Greek omega", U'\u03C9', CharacterKind::letter},
      {"Cyrillic zhe", U'\u0436', CharacterKind::letter},
      {"Ukrainian yi", U'\u0457', CharacterKind::letter},
      {"Armenian ayb", U'\u0531', CharacterKind::letter},
      {"Georgian an", U'\u10D0', CharacterKind::letter},
      {"modifier apostrophe", U'\u02BC', CharacterKind::letter},
      {"combining acute", U'\u0301', CharacterKind::mark},
      {"Hebrew shin", U'\u05E9', CharacterKind::right_to_left},
      {"Arabic beh", U'\u0628', CharacterKind::right_to_left},
      {"Devanagari ma", U'\u092E', CharacterKind::joining},
      {"Devanagari vowel sign", U'\u093F', CharacterKind::joining},
      {"Thai ko kai", U'\u0E01', CharacterKind::joining},
      {"CJK ideograph", U'\u6F22', CharacterKind::wide},
      {"fullwidth A", U'\uFF21', CharacterKind::wide},
      {"grinning face", U'\U0001F600', CharacterKind::emoji},
      {"zero-width joiner", U'\u200D', CharacterKind::control},
      {"next line", U'\u0085', CharacterKind::control},
      {"emoji presentation selector", U'\uFE0F', CharacterKind::control},
      {"right-to-left override", U'\u202E', CharacterKind::control},
      {"digit", U'5', CharacterKind::other},
      {"fraction", U'\u00BD', CharacterKind::other},
      {"no-break space", U'\u00A0', CharacterKind::other},
  };
  // Compared as integers, so that a failure prints two plain numbers beside the label.
  for (const KindCase& c : cases) EXPECT_EQ(static_cast<int>(rules().kind(c.c)), static_cast<int>(c.kind)) << c.label;
}

TEST_F(Utf8procUnicode, CutsATextIntoTheCharactersTheLearnerSees) {
  struct Case {
    const char* label;
    std::string in;
    std::vector<std::string> out;
  };
  const Case cases[] = {
      {"decomposed letter is one", "e\u0301t", {"e\u0301", "t"}},
      {"two marks on one letter", "a\u0301\u0323b", {"a\u0301\u0323", "b"}},
      {"Polish word", "\u0142\u00F3d\u017A", {"\u0142", "\u00F3", "d", "\u017A"}},
      {"blank and hyphen", "a -b", {"a", " ", "-", "b"}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(rules().characters(c.in), c.out) << c.label;
}

}  // namespace
}  // namespace orthix
