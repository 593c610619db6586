// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The answers that end at once are whole texts with status 0; the drill
// itself is no immediate answer.
#include "run/immediate_answer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "record/word_list.h"

namespace orthix {
namespace {

CommandLine asking(CommandLine::Action action) {
  CommandLine command;
  command.action = action;
  return command;
}

TEST(ImmediateAnswer, TheDrillIsNoImmediateAnswer) { EXPECT_FALSE(immediate_answer(CommandLine{}).has_value()); }

TEST(ImmediateAnswer, HelpVersionAndTheBuiltInListAreWholeTextsWithStatusZero) {
  const auto help = immediate_answer(asking(CommandLine::Action::help));
  ASSERT_TRUE(help.has_value());
  EXPECT_EQ(help->status, 0);
  EXPECT_TRUE(help->text.starts_with("Usage: orthix ")) << help->text;

  const auto version = immediate_answer(asking(CommandLine::Action::version));
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->text, std::string("orthix ") + ORTHIX_VERSION + "\n");

  const auto words = immediate_answer(asking(CommandLine::Action::print_words));
  ASSERT_TRUE(words.has_value());
  EXPECT_EQ(std::count(words->text.begin(), words->text.end(), '\n'), WordList::kWordCount);
  WordList list;
  EXPECT_TRUE(words->text.starts_with(list.next_word() + "\n")) << words->text.substr(0, 40);
}

}  // namespace
}  // namespace orthix
