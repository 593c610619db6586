// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built-in word list: its order, its words and its read position.
#include "record/word_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orthix {
namespace {

// Reads the built-in list through next_word() and checks its words, their lengths and how the read
// position behaves. next_word() hands out the word at the position and moves on;
// rewind_word_list() goes back to word 1. read_all makes kWordCount such calls from wherever the
// position stands, so it yields words 1 to 400 only on a new or rewound list. The blank entry at
// index 0 lets the tests index the result by word number.
std::vector<std::string> read_all(WordList& list) {
  std::vector<std::string> words{""};  // numbered from 1
  for (int n = 1; n <= WordList::kWordCount; ++n) words.push_back(list.next_word());
  return words;
}

TEST(WordList, WordsComeInTheirNumberedOrder) {
  WordList list;
  list.rewind_word_list();
  const std::vector<std::string> words = read_all(list);
  // The first word of every line, the last word that can be drawn, and the
  // spellings that differ from a dictionary's.
  // clang-format off
  const std::map<int, std::string> expected = {
      {1, "phlegm"},         {11, "astute"},        {22, "crucial"},     {31, "feminine"},
      {41, "revenue"},       {51, "prehistoric"},   {61, "limousine"},   {71, "ferocious"},
      {81, "neutral"},       {91, "sarcophagus"},   {101, "aerodynamics"}, {111, "barbiturate"},
      {121, "carcinogen"},   {131, "cognizant"},    {141, "cyst"},       {151, "dementia"},
      {161, "eighty"},       {171, "flourescent"},  {181, "guidance"},   {191, "incandescent"},
      {199, "iron"},         {200, "isthmus"},      {210, "lesion"},     {220, "melancholy"},
      {230, "nefarious"},    {240, "pandemonium"},  {250, "placebo"},    {260, "ransom"},
      {270, "salable"},      {280, "spontaneity"},  {290, "theism"},     {300, "ubiquity"},
      {310, "warrior"},      {320, "school"},       {330, "sugar"},      {340, "break"},
      {349, "mom"},          {350, "zeppelin"},     {351, "zephyr"},     {360, "sprocket"},
      {370, "dim"},          {380, "bandit"},       {390, "bow"},        {400, "paw"},
      {21, "debt"},          {98, "innocense"},     {120, "canceled"},   {166, "esthetic"},
      {213, "livable"},      {248, "pigmy"},        {273, "sepulcher"},  {297, "troubador"},
  };
  // clang-format on
  for (const auto& [number, word] : expected) EXPECT_EQ(words[static_cast<std::size_t>(number)], word) << number;
}

TEST(WordList, EveryWordIsThreeToThirteenLowerCaseLetters) {
  WordList list;
  const std::vector<std::string> words = read_all(list);
  std::set<std::string> three, thirteen;
  // Starts at 1 to skip the filler at index 0, which would fail the length check.
  for (std::size_t n = 1; n < words.size(); ++n) {
    const std::string& w = words[n];
    ASSERT_GE(w.size(), 3u) << n;
    ASSERT_LE(w.size(), 13u) << n;
    // The explicit range does not depend on the locale and rejects capitals, hyphens and
    // apostrophes. all_of is true for an empty string, so it is the length assertion above that
    // catches one.
    EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << n << " " << w;
    if (w.size() == 3) three.insert(w);
    if (w.size() == 13) thirteen.insert(w);
  }
  // Comparing the whole sets shows that both length limits are reached, and by these words alone.
  EXPECT_EQ(three, (std::set<std::string>{"cow", "dog", "dad", "eye", "fun", "red", "mom", "dim", "bag", "bow", "pea",
                                          "paw"}));
  EXPECT_EQ(thirteen, (std::set<std::string>{"schizophrenia", "circumference", "infinitesimal", "tricentennial"}));
}

TEST(WordList, OnlyEuphemismAndRetrieveOccurTwice) {
  WordList list;
  const std::vector<std::string> words = read_all(list);
  std::map<std::string, std::vector<int>> numbers;
  // n rises, so the numbers kept for a word are in ascending order, as in the expected pairs.
  for (int n = 1; n <= WordList::kWordCount; ++n) numbers[words[static_cast<std::size_t>(n)]].push_back(n);
  std::map<std::string, std::vector<int>> repeated;
  for (const auto& [word, at] : numbers)
    if (at.size() > 1) repeated[word] = at;
  EXPECT_EQ(repeated, (std::map<std::string, std::vector<int>>{{"euphemism", {67, 167}}, {"retrieve", {90, 266}}}));
  // 400 entries, less one for each of the two repeated words.
  EXPECT_EQ(numbers.size(), 398u);
}

TEST(WordList, RewindGoesBackToTheFirstWordFromAnywhere) {
  WordList list;
  EXPECT_EQ(list.next_word(), "phlegm");  // a new list reads from word 1
  for (int n = 2; n <= 15; ++n) list.next_word();
  list.rewind_word_list();
  EXPECT_EQ(list.next_word(), "phlegm");
  EXPECT_EQ(list.next_word(), "snide");

  // Two words have been read since the rewind, so these 400 reads take words 3 to 400 and then two
  // empty texts.
  read_all(list);  // runs past the end
  list.rewind_word_list();
  const std::vector<std::string> again = read_all(list);
  EXPECT_EQ(again[1], "phlegm");
  EXPECT_EQ(again[400], "paw");
}

TEST(WordList, PastTheLastWordComesTheEmptyText) {
  WordList list;
  read_all(list);
  EXPECT_EQ(list.next_word(), "");
  // The second call shows that the position stays at the end and does not wrap round to word 1.
  EXPECT_EQ(list.next_word(), "");
}

}  // namespace
}  // namespace orthix
