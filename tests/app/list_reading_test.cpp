// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A list file's bytes to the words the drill asks: plain text and KVTML told
// apart by content, each KVTML entry judged by the one-entry rule, those the
// drill cannot ask left out and counted by kind, and the line that says so.
#include "app/list_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lists/kvtml_reader.h"
#include "platform/unicode/utf8proc_unicode.h"

namespace orthix {
namespace {

// A KVTML 2.0 file in English with these texts and comments.
std::string kvtml(const std::vector<std::pair<std::string, std::string>>& entries) {
  // The texts and comments go in as they are, with no XML escaping, so an entry must not hold a
  // bare ampersand or less-than sign. The title "Week" and the locale "en" are what the tests
  // expect to read back.
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><information><title>Week</title>"
      "</information><identifiers><identifier id=\"0\"><locale>en</locale></identifier></identifiers><entries>\n";
  for (const auto& [text, comment] : entries)
    xml += "<entry><translation id=\"0\"><text>" + text + "</text><comment>" + comment +
           "</comment></translation></entry>\n";
  return xml + "</entries></kvtml>\n";
}

TEST(ListReading, TellsKvtmlFromPlainTextByContent) {
  struct Case {
    std::string bytes;
    bool xml;
  };
  // The first character that is not blank decides, after an optional byte order mark. A tag
  // further on does not count: the fourth case begins with # and is plain text, and so is an empty
  // file.
  const Case cases[] = {
      {"<?xml version=\"1.0\"?><kvtml/>", true},
      {"\xEF\xBB\xBF  \r\n\t<kvtml/>", true},
      {"cat\ndog\n", false},
      {"# <kvtml>\ncat\n", false},
      {"", false},
      {" \n ", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_xml_list(c.bytes), c.xml) << c.bytes;
}

TEST(ListReading, LeavesOutTheEntriesTheDrillCannotAskAndKeepsEachWordsSentence) {
  // Three of the eight entries stay. "hippopotamuses" has 14 characters, one over the limit.
  // "because, why" has only 12, so it falls to its comma, which together with the Hebrew word
  // makes the two that cannot be shown.
  const std::string file = kvtml({{"their", "They hung up their coats."},
                                  {"hippopotamuses", "Big, in rivers."},
                                  {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "Peace"},  // שלום, written right to left
                                  {"there", ""},
                                  {"ice  cream", "Cold"},
                                  {"because, why", "Why"},  // one entry: its comma is not cut
                                  {"'-'", "Nothing"},
                                  {"caf\xC3\xA9", "Coffee \"to go\""}});
  // No language is passed, so the one reported must come from the file's own locale.
  const auto read = read_list(file, utf8proc_unicode(), read_kvtml, std::nullopt);
  ASSERT_TRUE(std::holds_alternative<ListReading>(read)) << std::get<WordListProblem>(read).message;
  const ListReading& r = std::get<ListReading>(read);
  EXPECT_EQ(r.title, "Week");
  EXPECT_EQ(r.language, "en");
  EXPECT_EQ(r.entries, 8u);
  // The words come back in the drill's one-byte characters: the two UTF-8 bytes of the accented
  // letter have become the single byte 0x82.
  EXPECT_EQ(r.words, (std::vector<std::string>{"their", "there", "caf\x82"}));
  // Runs parallel to the words. An entry without a comment keeps an empty place, and those left
  // out take none, or later sentences would slip to the wrong word.
  EXPECT_EQ(r.sentences, (std::vector<std::string>{"They hung up their coats.", "", "Coffee \"to go\""}));
  EXPECT_EQ(r.left_out_count(), 5u);
  EXPECT_EQ(left_out_line(r, "week.kvtml"),
            "5 of 8 entries of week.kvtml were left out (1 longer than 13 characters, 2 with a character the drill "
            "cannot show, 1 with two blanks in a row, 1 with no letter)");
}

TEST(ListReading, OneKindOfFaultIsNamedWithoutACount) {
  // Both long words have 14 characters. With a single kind of fault the number in the brackets
  // would only repeat the one at the start of the line, so it is dropped.
  const auto read = read_list(kvtml({{"bear", ""}, {"hippopotamuses", ""}, {"rhinocerosesss", ""}, {"cat", ""}}),
                              utf8proc_unicode(), read_kvtml, {});
  ASSERT_TRUE(std::holds_alternative<ListReading>(read));
  EXPECT_EQ(left_out_line(std::get<ListReading>(read), "animals.kvtml"),
            "2 of 4 entries of animals.kvtml were left out (longer than 13 characters)");
  const auto one = read_list(kvtml({{"bear", ""}, {"hippopotamuses", ""}}), utf8proc_unicode(), read_kvtml, {});
  // The verb follows the number left out, not the number of entries: "1 of 2 entries ... was".
  EXPECT_EQ(left_out_line(std::get<ListReading>(one), "a.kvtml"),
            "1 of 2 entries of a.kvtml was left out (longer than 13 characters)");
  const auto none = read_list(kvtml({{"bear", ""}}), utf8proc_unicode(), read_kvtml, {});
  // With nothing left out the line is empty, so a caller can tell from the text alone that there
  // is nothing to say.
  EXPECT_EQ(left_out_line(std::get<ListReading>(none), "a.kvtml"), "");
}

TEST(ListReading, APlainFileKeepsItsRulesAndHasNoSentences) {
  // A plain file names no language of its own, so the one passed in is reported. Its sentences are
  // empty but still as many as its words.
  const auto read = read_list("cat\ndog\n", utf8proc_unicode(), read_kvtml, std::string("de"));
  ASSERT_TRUE(std::holds_alternative<ListReading>(read));
  const ListReading& r = std::get<ListReading>(read);
  EXPECT_EQ(r.words, (std::vector<std::string>{"cat", "dog"}));
  EXPECT_EQ(r.sentences, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(r.language, "de");
  EXPECT_EQ(r.left_out_count(), 0u);
  const auto bad = read_list("cat\nhippopotamuses\n", utf8proc_unicode(), read_kvtml, std::nullopt);
  ASSERT_TRUE(std::holds_alternative<WordListProblem>(bad)) << "one bad line still refuses a plain file";
  EXPECT_EQ(std::get<WordListProblem>(bad), (WordListProblem{2, "\"hippopotamuses\" is longer than 13 characters"}));
}

TEST(ListReading, AKvtmlEntryIsMendedAsAPlainLineIsAndCounted) {
  // In turn: a curly apostrophe, a leading number with a no-break space, a zero-width space with a
  // trailing comma, and an entry that is nothing but a zero-width space. Mending comes before
  // judging, so the first three pass and the last, now empty, has no letter.
  const auto read = read_list(kvtml({{"don\u2019t", "Do not."},
                                     {"1. ice\u00A0cream", "Cold."},
                                     {"sch\u200Bool,", ""},
                                     {"\u200B", "Nothing left."}}),
                              utf8proc_unicode(), read_kvtml, std::nullopt);
  ASSERT_TRUE(std::holds_alternative<ListReading>(read)) << std::get<WordListProblem>(read).message;
  const ListReading& r = std::get<ListReading>(read);
  EXPECT_EQ(r.words, (std::vector<std::string>{"don't", "ice cream", "school"}));
  EXPECT_EQ(r.sentences, (std::vector<std::string>{"Do not.", "Cold.", ""}));
  // The 2 is for the zero-width spaces, the only mending needed twice. One of them was in the
  // entry that was then left out, so mending is counted there as well.
  EXPECT_EQ(r.mended, (MendingCounts{1, 1, 2, 0, 1, 1, 0}));
  EXPECT_EQ(left_out_line(r, "week.kvtml"), "1 of 4 entries of week.kvtml was left out (with no letter)");
}

TEST(ListReading, AKvtmlProblemComesBackWithItsPlace) {
  // The stray less-than sign on the second line breaks the XML. Unlike an entry the drill cannot
  // ask, this gives no words at all, only the parser's message with its line and column.
  const auto read = read_list("<kvtml>\n<e><o>a</o><</e>", utf8proc_unicode(), read_kvtml, std::nullopt);
  ASSERT_TRUE(std::holds_alternative<WordListProblem>(read));
  const WordListProblem& p = std::get<WordListProblem>(read);
  EXPECT_EQ(p.line, 2u);
  EXPECT_NE(p.column, 0u);
  EXPECT_EQ(p.message, "not well-formed (invalid token)");
}

}  // namespace
}  // namespace orthix
