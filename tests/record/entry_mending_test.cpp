// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Mending pasted text: each rule as a case of a table, what each mended
// counted, the rules never asked of text within ASCII and the code page's
// letters, and the summary.
#include "record/entry_mending.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/unicode/utf8proc_unicode.h"

namespace orthix {
namespace {

// Turns a list of kinds into the flag array that mend_pasted reports. Each enumerator's value is
// its index, so the expected flags follow the enum if it is reordered. An empty list leaves every
// flag false, and at() throws if a value lies outside the array.
std::array<bool, kMendingKinds> kinds(std::initializer_list<Mending> mended) {
  std::array<bool, kMendingKinds> all{};
  for (const Mending m : mended) all.at(static_cast<std::size_t>(m)) = true;
  return all;
}

TEST(EntryMending, MendsWhatWordProcessorsPutIn) {
  using enum Mending;
  struct Case {
    const char* label;
    // A std::string, since one case holds a lone \xE9 byte that is not valid UTF-8.
    std::string text;
    std::vector<std::string> entries;
    // Flags and not counts: "apple, pear; plum" is split twice but sets several_entries once.
    std::array<bool, kMendingKinds> mended;
  };
  const Case cases[] = {
      {"curly apostrophe", "don\u2019t", {"don't"}, kinds({quotes})},
      {"left single quote", "\u2018tis", {"'tis"}, kinds({quotes})},
      {"curly double quotes made straight", "\u201Chi\u201D", {"\"hi\""}, kinds({quotes})},
      {"no-break space", "ice\u00A0cream", {"ice cream"}, kinds({blanks})},
      {"thin space at the end dropped with the blanks", "cat\u2009", {"cat"}, kinds({blanks})},
      {"zero-width space", "sch\u200Bool", {"school"}, kinds({invisible})},
      {"soft hyphen", "ele\u00ADphant", {"elephant"}, kinds({invisible})},
      {"byte-order mark inside", "\uFEFFcat", {"cat"}, kinds({invisible})},
      {"en dash between letters", "well\u2013known", {"well-known"}, kinds({dashes})},
      {"non-breaking hyphen between letters", "x\u2011ray", {"x-ray"}, kinds({dashes})},
      {"en dash after an accented letter", "caf\u00E9\u2013bar", {"caf\u00E9-bar"}, kinds({dashes})},
      {"en dash between blanks kept", "well \u2013 known", {"well \u2013 known"}, kinds({})},
      {"em dash at the end kept", "cat\u2014", {"cat\u2014"}, kinds({})},
      {"numbering with a dot", "1. friend", {"friend"}, kinds({numbering})},
      {"numbering with a bracket, no blank", "12)friend", {"friend"}, kinds({numbering})},
      {"a number alone kept", "1.", {"1."}, kinds({})},
      {"five digits are no numbering", "12345. cat", {"12345. cat"}, kinds({})},
      {"a digit inside kept", "r2d2", {"r2d2"}, kinds({})},
      {"trailing comma", "because,", {"because"}, kinds({trailing_comma})},
      {"trailing semicolon after a blank", "because ;", {"because"}, kinds({trailing_comma})},
      {"several entries", "apple, pear; plum", {"apple", "pear", "plum"}, kinds({several_entries})},
      {"numbered, several, trailing comma",
       "3) apple,pear,",
       {"apple", "pear"},
       kinds({numbering, trailing_comma, several_entries})},
      {"empty pieces dropped", "apple,, ;pear", {"apple", "pear"}, kinds({several_entries})},
      {"nothing left", "\u200B", {}, kinds({invisible})},
      {"not UTF-8: characters left to the entry rules", "caf\xE9\u00A0,", {"caf\xE9\u00A0"}, kinds({trailing_comma})},
      {"decomposed letters left to the entry rules", "e\u0301te\u0301", {"e\u0301te\u0301"}, kinds({})},
      {"nothing to mend", "ice cream", {"ice cream"}, kinds({})},
  };
  for (const Case& c : cases) {
    // The fourth argument is left at its default, which splits at inner commas and semicolons. "3)
    // apple,pear," loses its number and its last comma and is cut in two, so three flags are set.
    const MendedText mended = mend_pasted(c.text, utf8proc_unicode());
    EXPECT_EQ(mended.entries, c.entries) << c.label;
    // Checked apart from the entries, because text can come out right with the wrong kind
    // reported: "apple,, ;pear" drops its empty pieces without counting a trailing comma.
    EXPECT_EQ(mended.mended, c.mended) << c.label;
  }
}

TEST(EntryMending, OneEntryByItselfKeepsItsCommasForTheEntryRules) {
  // With false the text is one entry: the number and the last comma go and the no-break space
  // becomes a blank, but the inner comma stays and several_entries is not set.
  const MendedText mended = mend_pasted("1. apple,\u00A0pear,", utf8proc_unicode(), false);
  EXPECT_EQ(mended.entries, std::vector<std::string>{"apple, pear"});
  EXPECT_EQ(mended.mended, kinds({Mending::blanks, Mending::numbering, Mending::trailing_comma}));
}

// Counts how often the rules are asked for.
struct CountingSource final : UnicodeSource {
  // Forwards to the real rules, so counting does not change what is mended.
  const UnicodeRules* rules() const override {
    ++asked;
    return utf8proc_unicode().rules();
  }
  // Mutable because rules() is const in the interface and still has to count.
  mutable int asked = 0;
};

TEST(EntryMending, AsksNoRulesOfTextWithinTheCodePagesLetters) {
  const CountingSource source;
  EXPECT_EQ(mend_pasted("1. caf\u00E9, na\u00EFve; don't", source).entries,
            (std::vector<std::string>{"caf\u00E9", "na\u00EFve", "don't"}));
  EXPECT_EQ(source.asked, 0);
  EXPECT_EQ(mend_pasted("ice\u00A0cream", source).entries, std::vector<std::string>{"ice cream"});
  // The count runs on from the first call, so 1 means that the no-break space alone made the
  // reader ask, and once.
  EXPECT_EQ(source.asked, 1);
}

TEST(EntryMending, CountsEachKindByLinesAndSummarisesThem) {
  MendingCounts counts{};
  // With nothing counted the summary is empty, so a caller can test for that.
  EXPECT_EQ(mending_summary(counts), "");
  for (const char* line : {"don\u2019t", "ice\u00A0cream, it\u2019s", "1. friend"})
    count_mending(mend_pasted(line, utf8proc_unicode()), counts);
  // The second line adds to three kinds at once: quotes, blanks and several entries. With the
  // first line's apostrophe that makes 2 for quotes, while the other kinds met stand at 1.
  EXPECT_EQ(counts, (MendingCounts{2, 1, 0, 0, 1, 0, 1}));
  // Kinds with a zero count are left out, and the noun follows the number: "2 lines" but "1 line".
  EXPECT_EQ(mending_summary(counts),
            "curly quotes on 2 lines, unusual blanks on 1 line, numbering on 1 line, several entries on 1 line");
}

}  // namespace
}  // namespace orthix
