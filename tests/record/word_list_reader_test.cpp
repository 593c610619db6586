// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The word file reader: what it accepts and turns into code-page-437 texts,
// and every refusal with the line and the message the user sees.
#include "record/word_list_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orthix {
namespace {

struct Accepted {
  const char* label;
  std::string file;
  std::vector<std::string> words;
};

TEST(WordListReader, AcceptsTheOdditiesOfRealFiles) {
  const Accepted cases[] = {
      {"plain", "cat\ndog\n", {"cat", "dog"}},
      {"no final line end", "cat\ndog", {"cat", "dog"}},
      {"byte-order mark and CR LF",
       "\xEF\xBB\xBF"
       "cat\r\ndog\r\n",
       {"cat", "dog"}},
      {"comments and blank lines", "# week 3\n\ncat\n   \n  # indented comment\ndog\n", {"cat", "dog"}},
      {"blanks around", "  \tcat \t\r\n dog  \n", {"cat", "dog"}},
      {"duplicates kept", "cat\ncat\ndog\n", {"cat", "cat", "dog"}},
      {"phrase, apostrophe, hyphen", "ice cream\ndon't\nmother-in-law\n", {"ice cream", "don't", "mother-in-law"}},
      {"capitals kept", "Paris\n", {"Paris"}},
      {"accented letters to code page 437",
       "naïve\ncafé\nÉcole\nStraße\nniño\n",
       {"na\x8Bve", "caf\x82",
        "\x90"
        "cole",
        "Stra\xE1"
        "e",
        "ni\xA4o"}},
      {"13 characters", "schizophrenia\nice cream bar\n", {"schizophrenia", "ice cream bar"}},
  };
  for (const Accepted& c : cases) {
    const auto read = read_word_list(c.file);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read)) << c.label;
    EXPECT_EQ(std::get<std::vector<std::string>>(read), c.words) << c.label;
  }
}

struct Refused {
  const char* label;
  std::string file;
  WordListProblem problem;
};

TEST(WordListReader, RefusesABadEntryWithItsLineAndWhatIsWrong) {
  const Refused cases[] = {
      {"comma, counted lines", "cat\n# c\n\nnaïve,\n", {4, "\"naïve,\" contains a comma"}},
      {"double quote", "say \"hi\"\n", {1, "\"say \"hi\"\" contains a double quote"}},
      {"not in code page 437", "cat\nŁódź\n", {2, "\"Łódź\" contains \"Ł\", which code page 437 lacks"}},
      {"not a letter", "r2d2\n", {1, "\"r2d2\" contains \"2\", which is not a letter, apostrophe, hyphen or blank"}},
      {"a code-page symbol",
       "½ cup\n",
       {1, "\"½ cup\" contains \"½\", which is not a letter, apostrophe, hyphen or blank"}},
      {"two blanks", "ice  cream\n", {1, "\"ice  cream\" has two blanks in a row"}},
      {"hyphens only", "cat\n---\n", {2, "\"---\" has no letter"}},
      {"apostrophes only", "''\n", {1, "\"''\" has no letter"}},
      {"hyphen and apostrophe between blanks", "- ' -\n", {1, "\"- ' -\" has no letter"}},
      {"longer than 13", "cat\nabcdefghijklmn\n", {2, "\"abcdefghijklmn\" is longer than 13 characters"}},
      {"not UTF-8", "caf\xE9\n", {1, "\"caf\\xE9\" is not UTF-8 text"}},
      {"escape sequence never echoed",
       "\x1B[2Jx\n",
       {1, "\"\\x1B[2Jx\" contains \"\\x1B\", which is not a letter, apostrophe, hyphen or blank"}},
      {"empty file", "", {0, "no words in the list"}},
      {"comments only", "# nothing yet\n\n  \r\n", {0, "no words in the list"}},
  };
  for (const Refused& c : cases) {
    const auto read = read_word_list(c.file);
    ASSERT_TRUE(std::holds_alternative<WordListProblem>(read)) << c.label;
    EXPECT_EQ(std::get<WordListProblem>(read), c.problem) << c.label << ": " << std::get<WordListProblem>(read).message;
  }
}

TEST(WordListReader, HoldsAtMostTenThousandEntriesAndOneMebibyte) {
  std::string file;
  for (int i = 0; i < 10000; ++i) file += "cat\n";
  const auto full = read_word_list(file);
  ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(full));
  EXPECT_EQ(std::get<std::vector<std::string>>(full).size(), 10000u);

  const auto over = read_word_list(file + "# a comment is no entry\ndog\n");
  ASSERT_TRUE(std::holds_alternative<WordListProblem>(over));
  EXPECT_EQ(std::get<WordListProblem>(over), (WordListProblem{10002, "more than 10000 entries"}));

  std::string large(kLargestWordFile, '#');
  large[0] = 'a';
  large[1] = '\n';
  EXPECT_TRUE(std::holds_alternative<std::vector<std::string>>(read_word_list(large)));
  EXPECT_EQ(std::get<WordListProblem>(read_word_list(large + "\n")), (WordListProblem{0, "larger than 1 MiB"}));
}

struct WithSentences {
  const char* label;
  std::string file;
  std::vector<std::string> words;
  std::vector<std::string> sentences;
};

TEST(WordListReader, TakesTheSentenceAfterTheFirstTabAsWritten) {
  const std::string longest = std::string(199, 'a') + "\u00e9";
  const WithSentences cases[] = {
      {"one with, one without",
       "their\tThey hung up their coats.\nthere\n",
       {"their", "there"},
       {"They hung up their coats.", ""}},
      {"commas and quotes", "right\t\"Turn right,\" she said.\n", {"right"}, {"\"Turn right,\" she said."}},
      {"blanks around both dropped", "  write \t  Write your name.  \r\n", {"write"}, {"Write your name."}},
      {"a tab and nothing after", "cat\t\ndog\t  \n", {"cat", "dog"}, {"", ""}},
      {"several tabs before it", "cat\t\t\tThe cat sat.\n", {"cat"}, {"The cat sat."}},
      {"UTF-8 kept, the word in code page 437",
       "caf\u00e9\tUn caf\u00e9, s'il vous pla\u00eet \u2014 \u00ab noir \u00bb.\n",
       {"caf\x82"},
       {"Un caf\u00e9, s'il vous pla\u00eet \u2014 \u00ab noir \u00bb."}},
      {"200 characters, counted as characters", "cat\t" + longest + "\n", {"cat"}, {longest}},
      {"a phrase with a sentence", "ice cream\tI like ice cream.\n", {"ice cream"}, {"I like ice cream."}},
  };
  for (const WithSentences& c : cases) {
    std::vector<std::string> sentences{"left over from before"};
    const auto read = read_word_list(c.file, &sentences);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read)) << c.label;
    EXPECT_EQ(std::get<std::vector<std::string>>(read), c.words) << c.label;
    EXPECT_EQ(sentences, c.sentences) << c.label;
    // Without the sentences asked for, the words are the same.
    EXPECT_EQ(read_word_list(c.file), read) << c.label;
  }
}

TEST(WordListReader, RefusesABadSentenceOrAnEntryBeforeItsTabWithItsLine) {
  const Refused cases[] = {
      {"the word's own rules", "cat\ntheir,\tThey hung up their coats.\n", {2, "\"their,\" contains a comma"}},
      {"a word too long before a sentence",
       "abcdefghijklmn\tA long one.\n",
       {1, "\"abcdefghijklmn\" is longer than 13 characters"}},
      {"201 characters",
       "cat\ndog\t" + std::string(201, 'a') + "\n",
       {2, "the sentence of \"dog\" is longer than 200 characters"}},
      {"an escape sequence",
       "cat\tThe\x1B[2J cat.\n",
       {1, "the sentence of \"cat\" contains \"\\x1B\", a control character"}},
      {"a second tab inside",
       "cat\tThe\tcat.\n",
       {1, "the sentence of \"cat\" contains \"\\x09\", a control character"}},
      {"not UTF-8", "cat\tcaf\xE9\n", {1, "the sentence of \"cat\" is not UTF-8 text"}},
  };
  for (const Refused& c : cases) {
    std::vector<std::string> sentences;
    const auto read = read_word_list(c.file, &sentences);
    ASSERT_TRUE(std::holds_alternative<WordListProblem>(read)) << c.label;
    EXPECT_EQ(std::get<WordListProblem>(read), c.problem) << c.label << ": " << std::get<WordListProblem>(read).message;
  }
}

}  // namespace
}  // namespace orthix
