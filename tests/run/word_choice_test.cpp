// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Which words a run drills, decided before the terminal: the file's, the
// review's from a history given here, or the built-in list; and each way the
// run ends instead, with its status and its one line.
#include "run/word_choice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "app/review_as_own_list.h"
#include "tests/platform/support/temporary_folder.h"
#include "tests/support/list_environment.h"

namespace orthix {
namespace {

CommandLine words_from(const std::string& file) {
  CommandLine command;
  command.words_file = file;
  return command;
}

CommandLine review() {
  CommandLine command;
  command.review = true;
  return command;
}

// Counted in days from the Unix epoch. The tests pass this day in as an argument, so which words
// are due and which weekdays and dates appear in the messages do not depend on the day they run.
constexpr std::int64_t kToday = 20'811;  // Thursday 24 December 2026

using Scheduled = std::variant<std::vector<WordStanding>, std::string>;

// `word` in `box`, due on kToday + `due_in`.
WordStanding in_box(const std::string& word, std::int64_t box, std::int64_t due_in = 0) {
  // `due_in` is relative: -1 was due yesterday, 0 falls due today, 5 is still ahead. The miss
  // count is 1 throughout, so cases built here differ only in word, box and due day.
  WordStanding s;
  s.word = word;
  s.schedule = {box, kToday + due_in};
  s.missed = 1;
  return s;
}

// A history of `word` missed once.
std::vector<WordStanding> one_miss(const std::string& word) { return {in_box(word, kFirstBox)}; }

// Passed where the choice must be made without the history. ADD_FAILURE is used because a fatal
// assertion needs a function returning void, and this one has to return a value. After the failure
// is recorded, the empty history lets choose_words carry on to its result.
const HistoryReader kNeverRead = []() -> Scheduled {
  ADD_FAILURE() << "the history was read although the run does not need it";
  return std::vector<WordStanding>{};
};

TEST(WordChoice, WithoutAnOptionTheBuiltInListIsDrilledAndNoHistoryIsRead) {
  // The result is a variant holding either an optional own list or a RunEnding. An empty optional
  // is a success that stands for the built-in list, so the tests check the alternative first and
  // the optional after it.
  const auto chosen = choose_words(CommandLine{}, kNeverRead, kToday);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  EXPECT_FALSE(std::get<std::optional<OwnWordList>>(chosen).has_value());
}

TEST(WordChoice, AWordFileGivesItsWordsUnderItsOwnName) {
  testing::TemporaryFolder folder("word-choice");
  const std::string file = (folder.path() / "week.txt").string();
  // The stream is a temporary, destroyed at the end of this statement. That flushes and closes the
  // file before choose_words opens it. The line starting with # must not come back as a word.
  std::ofstream(file) << "# this week\nfriend\nbecause\n";
  const auto chosen = choose_words(words_from(file), kNeverRead, kToday);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  const auto& own = std::get<std::optional<OwnWordList>>(chosen);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->name, file);
  EXPECT_EQ(own->words, (std::vector<std::string>{"friend", "because"}));
}

CommandLine words_in(const std::string& file, const std::string& language) {
  CommandLine command = words_from(file);
  command.language = language;
  return command;
}

// The own list chosen, the notices before and after the drill kept.
struct Chosen {
  std::optional<OwnWordList> list;
  std::string refusal;
  std::vector<std::string> before;
  std::vector<std::string> after;
};

// Runs the choice with both notice callbacks attached, the fourth argument collecting into
// `before` and the fifth into `after`. A refusal must carry status 2, and its text is kept so that
// a test expecting a list can print why it got none. Using kNeverRead also checks, in each test
// that comes through here, that choosing a file leaves the history unread.
Chosen chosen_for(const CommandLine& command) {
  Chosen c;
  auto chosen = choose_words(
      command, kNeverRead, kToday, [&c](const std::string& line) { c.before.push_back(line); },
      [&c](const std::string& line) { c.after.push_back(line); });
  if (auto* ending = std::get_if<RunEnding>(&chosen)) {
    EXPECT_EQ(ending->status, 2);
    c.refusal = ending->text;
  } else {
    // `chosen` is deliberately not const, so the list can be moved out of the variant. It may
    // still be an empty optional, which is why callers assert has_value() before reading it.
    c.list = std::move(std::get<std::optional<OwnWordList>>(chosen));
  }
  return c;
}

TEST(WordChoice, AKvtmlFileGivesItsWordsSentencesAndLanguageAndSaysWhatWasLeftOutAfterTheDrill) {
  const testing::ListEnvironment lists;
  // "hippopotamuses" has 14 letters, one over the limit of 13, so it is the entry dropped. Its
  // sentence has to go with it: words and sentences are matched by position, and a leftover
  // sentence would give "zebra" the wrong one.
  const std::string file = testing::ListEnvironment::write(
      lists.home() + "/animals.kvtml", testing::kvtml_list("en", {"bear", "hippopotamuses", "zebra"}));
  const Chosen c = chosen_for(words_from(file));
  ASSERT_TRUE(c.list.has_value()) << c.refusal;
  EXPECT_EQ(c.list->name, file);
  EXPECT_EQ(c.list->words, (std::vector<std::string>{"bear", "zebra"}));
  EXPECT_EQ(c.list->sentences, (std::vector<std::string>{"About bear", "About zebra"}));
  EXPECT_EQ(c.list->language, "en");
  EXPECT_TRUE(c.before.empty());
  EXPECT_EQ(c.after,
            std::vector<std::string>{"1 of 3 entries of " + file + " was left out (longer than 13 characters)"});
}

TEST(WordChoice, AShortNameFindsAListOfTheMachineTheUsersOwnFirst) {
  const testing::ListEnvironment lists;
  const std::string shared = testing::ListEnvironment::write(lists.kvtml() / "fr/animals.kvtml",
                                                             testing::kvtml_list("fr", {"chat", "chien"}));
  // The older form names no language: the folder's is the list's.
  testing::ListEnvironment::write(lists.kvtml() / "nb/easy.kvtml", "<kvtml><e><o>hage</o></e></kvtml>");
  // Same short name as the kvtml list above but with another word in it, so the word returned
  // tells which of the two files was picked.
  testing::ListEnvironment::write(lists.own_lists() / "nb/easy.txt", "elev\n");

  const Chosen fr = chosen_for(words_from("fr/animals"));
  ASSERT_TRUE(fr.list.has_value()) << fr.refusal;
  EXPECT_EQ(fr.list->name, "fr/animals") << "the history keeps the name asked for";
  // The path is compared in canonical form, because the temporary folder may be reached through a
  // symbolic link and the same file would then have two spellings.
  EXPECT_EQ(fr.list->path, std::filesystem::canonical(shared).string());
  EXPECT_EQ(fr.list->words, (std::vector<std::string>{"chat", "chien"}));
  EXPECT_EQ(fr.list->language, "fr");

  const Chosen own = chosen_for(words_from("nb/easy"));
  ASSERT_TRUE(own.list.has_value()) << own.refusal;
  EXPECT_EQ(own.list->words, std::vector<std::string>{"elev"}) << "the user's own list wins the name";
  // With the user's own file gone, the same name must fall through to the kvtml list. This shows
  // that the own list only hid it.
  std::filesystem::remove(lists.own_lists() / "nb/easy.txt");
  const Chosen older = chosen_for(words_from("nb/easy"));
  ASSERT_TRUE(older.list.has_value()) << older.refusal;
  EXPECT_EQ(older.list->words, std::vector<std::string>{"hage"});
  EXPECT_EQ(older.list->language, "nb");

  // "animals" exists under fr only. The folder is part of the name, so the search must not settle
  // for the same file name in another language.
  const Chosen none = chosen_for(words_from("de/animals"));
  EXPECT_EQ(none.refusal, "orthix: de/animals: No such file or directory\n");
}

TEST(WordChoice, TheLanguageAskedForPicksTheWords) {
  const testing::ListEnvironment lists;
  const std::string file = testing::ListEnvironment::write(
      lists.home() + "/two.kvtml",
      "<kvtml version=\"2.0\"><identifiers><identifier id=\"0\"><locale>en</locale></identifier><identifier "
      "id=\"1\"><locale>de</locale></identifier></identifiers><entries><entry><translation "
      "id=\"0\"><text>dog</text></translation><translation id=\"1\"><text>Hund</text><comment>Er "
      "bellt.</comment></translation></entry></entries></kvtml>");
  // "de" is the locale of identifier 1, so the translation with id 1 supplies the word and its
  // comment becomes the sentence. Asking for "fr" matches no identifier and is refused, with the
  // file's languages listed in their order.
  const Chosen de = chosen_for(words_in(file, "de"));
  ASSERT_TRUE(de.list.has_value()) << de.refusal;
  EXPECT_EQ(de.list->words, std::vector<std::string>{"Hund"});
  EXPECT_EQ(de.list->sentences, std::vector<std::string>{"Er bellt."});
  EXPECT_EQ(de.list->language, "de");
  EXPECT_EQ(chosen_for(words_in(file, "fr")).refusal, "orthix: " + file + ": has no language \"fr\" (it has en, de)\n");
}

TEST(WordChoice, AKvtmlFileThatCannotBeUsedIsRefusedWithWhereAndWhy) {
  const testing::ListEnvironment lists;
  // In the second line two blanks, <e>, <o>, a and </o> fill 13 columns, so the stray < stands in
  // column 14. The refusal gives line and column after the path.
  const std::string broken = testing::ListEnvironment::write(lists.home() + "/broken.kvtml",
                                                             "<kvtml>\n  <e><o>a</o><</e>\n</kvtml>\n");
  EXPECT_EQ(chosen_for(words_from(broken)).refusal, "orthix: " + broken + ":2:14: not well-formed (invalid token)\n");
  // Each entry fails for a different reason, and the two counts of 1 add up to the 2 entries.
  // Leaving out some entries is only a notice after the drill, but when none remains the run is
  // refused.
  const std::string useless = testing::ListEnvironment::write(
      lists.home() + "/long.kvtml", testing::kvtml_list("en", {"hippopotamuses", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"}));
  EXPECT_EQ(chosen_for(words_from(useless)).refusal,
            "orthix: " + useless +
                ": none of its 2 entries can be asked (1 longer than 13 characters, 1 with a character the drill "
                "cannot show)\n");
  // Well-formed but without entries: this gets its own message, distinct from that of a list whose
  // entries were all left out.
  const std::string empty = testing::ListEnvironment::write(lists.home() + "/empty.kvtml", "<kvtml/>");
  EXPECT_EQ(chosen_for(words_from(empty)).refusal, "orthix: " + empty + ": no words in the list\n");
}

TEST(WordChoice, APlainFileHasAnEmptySentenceForEachWordAndTheLanguageAskedFor) {
  const testing::ListEnvironment lists;
  const std::string file = testing::ListEnvironment::write(lists.home() + "/week.txt", "Hund\nKatze\n");
  const Chosen c = chosen_for(words_in(file, "de"));
  ASSERT_TRUE(c.list.has_value()) << c.refusal;
  // One empty string per word, not an empty vector, so a sentence can be looked up by the word's
  // position whatever kind of file the list came from.
  EXPECT_EQ(c.list->sentences, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(c.list->language, "de");
  EXPECT_TRUE(c.after.empty());
}

TEST(WordChoice, AReviewDrillsTheMissedWordsOfTheHistory) {
  const auto chosen = choose_words(
      review(), [] { return Scheduled(one_miss("island")); }, kToday);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  const auto& own = std::get<std::optional<OwnWordList>>(chosen);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->name, kReviewListName);
  EXPECT_EQ(own->words, std::vector<std::string>{"island"});
}

TEST(WordChoice, AReviewLeavesOutAKeptWordItCannotAskAndSaysSoInOneNotice) {
  // Both bad words are well under 13 characters, so length is not the cause: one holds a double
  // quote, the other a control character. The notice is collected through the fourth argument, the
  // one for lines shown before the drill.
  const std::vector<WordStanding> history = {in_box("island", kFirstBox), in_box("two\"words", kFirstBox),
                                             in_box("bell\x07", kFirstBox)};
  std::vector<std::string> notices;
  const auto chosen = choose_words(
      review(), [&] { return Scheduled(history); }, kToday, [&](const std::string& line) { notices.push_back(line); });
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  const auto& own = std::get<std::optional<OwnWordList>>(chosen);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->words, std::vector<std::string>{"island"}) << "the rest is drilled";
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_TRUE(notices[0].starts_with("--review leaves out 2 words of the history that cannot be asked ("))
      << notices[0];
  EXPECT_EQ(notices[0].find('\n'), std::string::npos);
}

TEST(WordChoice, AReviewAsksTheDueWordsInTheirOrderFirst) {
  const auto chosen = choose_words(
      review(),
      [] {
        // Given out of order on purpose. By due day the result is dune (-4), bread (-1), ant (0),
        // while cake (+5) is not due and stays out. The box does not decide: bread in box 3 comes
        // before ant in box 2.
        return Scheduled(std::vector<WordStanding>{in_box("bread", 3, -1), in_box("ant", 2, 0), in_box("cake", 4, 5),
                                                   in_box("dune", 1, -4)});
      },
      kToday);
  ASSERT_TRUE(std::holds_alternative<std::optional<OwnWordList>>(chosen));
  const auto& own = std::get<std::optional<OwnWordList>>(chosen);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->words, (std::vector<std::string>{"dune", "bread", "ant"}));
  EXPECT_EQ(own->sentences, (std::vector<std::string>{"", "", ""}));
  // `round` holds positions in `words`, and `next` is 0 because nothing has been asked yet.
  EXPECT_EQ(own->round, (std::vector<std::size_t>{0, 1, 2})) << "the first round keeps the order";
  EXPECT_EQ(own->next, 0u);
}

// One case of a run that ends before any drill. `text_start` is only a prefix, so a case can leave
// out the part of a message that depends on the system. PrintTo makes GoogleTest show the label
// instead of the raw bytes of the struct.
struct Ending {
  const char* label;
  CommandLine command;
  Scheduled history;
  int status;
  std::string text_start;
  friend void PrintTo(const Ending& e, std::ostream* os) { *os << e.label; }
};

class RunEndsInstead : public ::testing::TestWithParam<Ending> {};

TEST_P(RunEndsInstead, WithItsStatusAndOneLine) {
  const Ending& e = GetParam();
  const auto chosen = choose_words(
      e.command, [&] { return e.history; }, kToday);
  ASSERT_TRUE(std::holds_alternative<RunEnding>(chosen));
  const auto& ending = std::get<RunEnding>(chosen);
  EXPECT_EQ(ending.status, e.status);
  EXPECT_TRUE(ending.text.starts_with(e.text_start)) << ending.text;
  // The first line break must also be the last character. An empty text would pass here, since
  // npos equals size() - 1 when the size is 0, but the prefix check above rejects it.
  EXPECT_EQ(ending.text.find('\n'), ending.text.size() - 1) << "one line: " << ending.text;
}

// Status 2 is for a word file that cannot be used, 1 for a history that cannot be read or asked
// from, 0 when there is simply nothing to review. In the case of three words, ant, bee and cow
// share the nearest day, +2; dog at +9 is later and the learnt eel does not count, although its
// day is today. A day 16 ahead falls in the next year, so that message adds the year. The labels
// become test names and must stay unique, with letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunEndsInstead,
    ::testing::Values(Ending{"missing_file", words_from("/nonexistent/week.txt"), std::vector<WordStanding>{}, 2,
                             "orthix: /nonexistent/week.txt: "},
                      Ending{"unreadable_history", review(), std::string("disk I/O error"), 1,
                             "orthix: the history cannot be read: disk I/O error"},
                      Ending{"nothing_ever_missed", review(), std::vector<WordStanding>{}, 0,
                             "Nothing to review: no word has been missed yet.\n"},
                      Ending{"all_learnt", review(), std::vector<WordStanding>{in_box("ant", kLearnt)}, 0,
                             "Nothing to review: every word missed so far is learnt.\n"},
                      Ending{"three_due_on_a_later_day", review(),
                             std::vector<WordStanding>{in_box("ant", 3, 2), in_box("bee", 2, 2), in_box("cow", 4, 2),
                                                       in_box("dog", 5, 9), in_box("eel", kLearnt)},
                             0, "Nothing to review now: 3 words are due on Saturday 26 December.\n"},
                      Ending{"one_due_next_year", review(), std::vector<WordStanding>{in_box("ant", 5, 16)}, 0,
                             "Nothing to review now: 1 word is due on Saturday 9 January 2027.\n"},
                      Ending{"a_kept_word_cannot_be_asked", review(), one_miss("two\"words"), 1, "orthix: "}),
    [](const auto& param_info) { return std::string(param_info.param.label); });

}  // namespace
}  // namespace orthix
