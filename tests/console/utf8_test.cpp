// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading one UTF-8 character: complete, cut short and malformed sequences
// with the bytes each covers.
#include "console/utf8.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace orthix {
namespace {

using Status = Utf8Sequence::Status;

// Feeds byte strings to decode_utf8 and compares the status, length and character it reports for
// the first sequence. Each row of kCases becomes one test of its own, named after its index in the
// table, so a row inserted in the middle renames the tests after it.
struct Case {
  const char* what;
  std::string bytes;
  Utf8Sequence expected;
};

// The length is the whole sequence when complete, the bytes at hand when partial, and when
// malformed the bytes before the one that breaks it, but at least 1. E2 95 x covers 2 bytes,
// because E2 95 is a valid beginning; E0 9F BF covers 1, because 9F may not follow E0. The
// character is 0 unless the sequence is complete.
const Case kCases[] = {
    {"ASCII", "A\xC3\xA9", {Status::complete, U'A', 1}},
    {"two bytes, then more", "\xC3\xA9x", {Status::complete, U'é', 2}},
    {"three bytes", "\xE2\x95\x91", {Status::complete, U'║', 3}},
    {"four bytes", "\xF0\x9F\x98\x80", {Status::complete, U'\U0001F600', 4}},
    {"the smallest two-byte form", "\xC2\x80", {Status::complete, U'\u0080', 2}},
    {"the last scalar", "\xF4\x8F\xBF\xBF", {Status::complete, U'\U0010FFFF', 4}},
    {"nothing yet", "", {Status::partial, 0, 0}},
    {"a lead alone", "\xC3", {Status::partial, 0, 1}},
    {"two of three", "\xE2\x95", {Status::partial, 0, 2}},
    {"three of four", "\xF0\x9F\x98", {Status::partial, 0, 3}},
    {"a continuation byte first", "\x80x", {Status::malformed, 0, 1}},
    {"an over-long two-byte lead", "\xC1\xBF", {Status::malformed, 0, 1}},
    {"a lead beyond U+10FFFF", "\xF5\x80\x80\x80", {Status::malformed, 0, 1}},
    {"0xFF", "\xFF", {Status::malformed, 0, 1}},
    {"a lead followed by ASCII", "\xC3x", {Status::malformed, 0, 1}},
    {"a break after two bytes", "\xE2\x95x", {Status::malformed, 0, 2}},
    {"an over-long three-byte form", "\xE0\x9F\xBF", {Status::malformed, 0, 1}},
    {"a surrogate", "\xED\xA0\x80", {Status::malformed, 0, 1}},
    {"an over-long four-byte form", "\xF0\x8F\xBF\xBF", {Status::malformed, 0, 1}},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", {Status::malformed, 0, 1}},
};

// The case's label where a test name shows its parameter.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class Utf8Decoding : public ::testing::TestWithParam<Case> {};

TEST_P(Utf8Decoding, ReadsTheFirstCharacter) {
  const Case& c = GetParam();
  const Utf8Sequence got = decode_utf8(c.bytes);
  EXPECT_EQ(got.status, c.expected.status) << c.what;
  EXPECT_EQ(got.length, c.expected.length) << c.what;
  // Compared as unsigned numbers, so a failure prints plain code values.
  EXPECT_EQ(static_cast<unsigned>(got.character), static_cast<unsigned>(c.expected.character)) << c.what;
}

// Named by index because the labels hold blanks and punctuation, which GoogleTest does not accept
// in test names.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Decoding, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<Case>& param) { return "case" + std::to_string(param.index); });

}  // namespace
}  // namespace orthix
