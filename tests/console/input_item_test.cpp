// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading the one item of an entered line.
#include "console/input_item.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orthix {
namespace {

struct ItemCase {
  const char* name;
  std::string line;
  std::optional<std::string> item;  // nullopt: "Redo from start"
  friend void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }
};

const std::vector<ItemCase> kItemCases = {
    {"empty", "", ""},
    {"only_blanks", "    ", ""},
    {"outer_blanks_dropped", "  abc  ", "abc"},
    {"inner_blanks_kept", " a  b ", "a  b"},
    {"comma_refused", "12,3", std::nullopt},
    {"trailing_comma_refused", "abc ,", std::nullopt},
    {"lone_comma_refused", ",", std::nullopt},
    {"quoted_keeps_commas_and_blanks", "  \" a, b \"  ", " a, b "},
    {"empty_quotes", "\"\"", ""},
    {"unclosed_quote_runs_to_end", "\"open, end ", "open, end "},
    {"text_after_closing_quote_refused", "\"x\"y", std::nullopt},
    {"comma_after_closing_quote_refused", "\"x\" ,", std::nullopt},
    {"quote_inside_plain_item", "ab\"c", "ab\"c"},
    {"control_characters_are_not_blanks", "\x01 ", "\x01"},
};

class ReadItem : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ReadItem, Item) { EXPECT_EQ(read_single_item(GetParam().line), GetParam().item); }

INSTANTIATE_TEST_SUITE_P(InputItem, ReadItem, ::testing::ValuesIn(kItemCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace orthix
