// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The word file reader: what it accepts and turns into code-page-437 texts,
// and every refusal with the line and the message the user sees.
#include "record/word_list_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "console/cp437_text.h"
#include "console/text_units.h"
#include "platform/unicode/utf8proc_unicode.h"

namespace orthix {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WordListProblem and outside the unnamed one below. It prints the first problem alone; further
// and untold do not appear in a failure.
void PrintTo(const WordListProblem& problem, std::ostream* os) {
  *os << "line " << problem.line << ": " << problem.message;
}

namespace {

struct Accepted {
  const char* label;
  // The whole file as bytes, with its line ends and byte-order mark where a case has them.
  std::string file;
  std::vector<std::string> words;
};

TEST(WordListReader, AcceptsTheOdditiesOfRealFiles) {
  // Some literals are cut after a hex escape because the escape takes in each hex digit that
  // follows: "\x90" joined to "cole" would be read as one oversized escape starting \x90c.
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
    const auto read = read_word_list(c.file, utf8proc_unicode());
    // The result is a variant of words or problem. ASSERT ends the test here, since std::get on
    // the other alternative would throw and lose the label.
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read)) << c.label;
    EXPECT_EQ(std::get<std::vector<std::string>>(read), c.words) << c.label;
  }
}

struct Refused {
  const char* label;
  std::string file;
  // The line is counted from 1; 0 marks a problem of the file as a whole, such as a list without
  // words.
  WordListProblem problem;
};

TEST(WordListReader, RefusesABadEntryWithItsLineAndWhatIsWrong) {
  const Refused cases[] = {
      {"counted lines",
       "cat\n# c\n\nnaïve!\n",
       {4, "\"naïve!\" contains \"!\", which is not a letter, apostrophe, hyphen or blank"}},
      {"double quote", "say \"hi\"\n", {1, "\"say \"hi\"\" contains a double quote"}},
      {"not a letter", "r2d2\n", {1, "\"r2d2\" contains \"2\", which is not a letter, apostrophe, hyphen or blank"}},
      {"a code-page symbol",
       "½ cup\n",
       {1,
        "\"½ cup\" contains \"½\" (U+00BD VULGAR FRACTION ONE HALF), which is not a letter, apostrophe, hyphen or "
        "blank"}},
      {"two blanks", "ice  cream\n", {1, "\"ice  cream\" has two blanks in a row"}},
      {"hyphens only", "cat\n---\n", {2, "\"---\" has no letter"}},
      {"apostrophes only", "''\n", {1, "\"''\" has no letter"}},
      {"hyphen and apostrophe between blanks", "- ' -\n", {1, "\"- ' -\" has no letter"}},
      {"longer than 13", "cat\nabcdefghijklmn\n", {2, "\"abcdefghijklmn\" is longer than 13 characters"}},
      {"not UTF-8", "caf\xE9\n", {1, "\"caf\\xE9\" is not UTF-8 text"}},
      {"escape sequence never echoed", "\x1B[2Jx\n", {1, "\"\\x1B[2Jx\" holds U+001B, a control character"}},
      {"empty file", "", {0, "no words in the list"}},
      {"comments only", "# nothing yet\n\n  \r\n", {0, "no words in the list"}},
  };
  for (const Refused& c : cases) {
    const auto read = read_word_list(c.file, utf8proc_unicode());
    ASSERT_TRUE(std::holds_alternative<WordListProblem>(read)) << c.label;
    EXPECT_EQ(std::get<WordListProblem>(read), c.problem) << c.label << ": " << std::get<WordListProblem>(read).message;
  }
}

TEST(WordListReader, HoldsAtMostTenThousandEntriesAndOneMebibyte) {
  std::string file;
  // Exactly the limit. The same word can be repeated because duplicates are kept and counted.
  for (int i = 0; i < 10000; ++i) file += "cat\n";
  const auto full = read_word_list(file, utf8proc_unicode());
  ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(full));
  EXPECT_EQ(std::get<std::vector<std::string>>(full).size(), 10000u);

  const auto over = read_word_list(file + "# a comment is no entry\ndog\n", utf8proc_unicode());
  ASSERT_TRUE(std::holds_alternative<WordListProblem>(over));
  EXPECT_EQ(std::get<WordListProblem>(over), (WordListProblem{10002, "more than 10000 entries"}));

  // A file of exactly the largest size that holds one word: "a" on the first line, then a single
  // comment of # characters to the end. It reaches the size limit without coming near the limit on
  // entries.
  std::string large(kLargestWordFile, '#');
  large[0] = 'a';
  large[1] = '\n';
  EXPECT_TRUE(std::holds_alternative<std::vector<std::string>>(read_word_list(large, utf8proc_unicode())));
  EXPECT_EQ(std::get<WordListProblem>(read_word_list(large + "\n", utf8proc_unicode())),
            (WordListProblem{0, "larger than 1 MiB"}));
}

TEST(WordListReader, ComposesALetterWrittenWithSeparateMarksAndCountsWhatTheLearnerSees) {
  const Accepted cases[] = {
      {"e and combining acute", "cafe\u0301\n", {"caf\x82"}},
      {"E and combining acute",
       "E\u0301cole\n",
       {"\x90"
        "cole"}},
      {"i and combining diaeresis", "nai\u0308ve\n", {"na\x8Bve"}},
      {"13 letters, 14 code points", "schizophre\u0301nia\n", {"schizophr\x82nia"}},
  };
  for (const Accepted& c : cases) {
    const auto read = read_word_list(c.file, utf8proc_unicode());
    // The text after << is evaluated only when the assertion fails, so std::get for the problem
    // does not throw when the words were accepted.
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read))
        << c.label << ": " << std::get<WordListProblem>(read).message;
    EXPECT_EQ(std::get<std::vector<std::string>>(read), c.words) << c.label;
  }
}

TEST(WordListReader, RefusesWhatTheDrillCannotShowNamingTheLineAndTheCharacter) {
  // For scripts, wide characters and emoji the message quotes just the first character that cannot
  // be shown, not the whole entry. A lone combining mark is put on U+25CC, a dotted circle, to
  // give it something to sit on. Characters that would disturb the line are written as their UTF-8
  // bytes: U+0085 as \xC2\x85 and U+2028 as \xE2\x80\xA8.
  const Refused cases[] = {
      {"right to left",
       "cat\ndog\n\u05E9\u05DC\u05D5\u05DD\n",
       {3, "\"\u05E9\" is written right to left, which the drill cannot show"}},
      {"Arabic", "\u0643\u062A\u0627\u0628\n", {1, "\"\u0643\" is written right to left, which the drill cannot show"}},
      {"joining script",
       "cat\n\u0928\u092E\u0938\u094D\u0924\u0947\n",
       {2, "\"\u0928\" belongs to a script whose letters join or combine, which the drill cannot show"}},
      {"wide character", "\u6F22\u5B57\n", {1, "\"\u6F22\" is a wide character, which the drill cannot show"}},
      {"emoji", "cat\U0001F431\n", {1, "\"\U0001F431\" is an emoji, which the drill cannot show"}},
      {"lone combining mark",
       "cat\n\u0301a\n",
       {2, "\"\u25CC\u0301\" is a combining mark without a letter, which the drill cannot show"}},
      {"mark after a blank",
       "ice \u0301cream\n",
       {1, "\"\u25CC\u0301\" is a combining mark without a letter, which the drill cannot show"}},
      {"control character beyond ASCII", "ca\u0085t\n", {1, "\"ca\\xC2\\x85t\" holds U+0085, a control character"}},
      {"line separator inside a word", "ca\u2028t\n", {1, "\"ca\\xE2\\x80\\xA8t\" holds U+2028 LINE SEPARATOR"}},
      {"longer than 13 as the learner sees it",
       "schizophre\u0301nias\n",
       {1, "\"schizophre\u0301nias\" is longer than 13 characters"}},
      {"a symbol beyond the code page",
       "\u2603man\n",
       {1, "\"\u2603man\" contains \"\u2603\" (U+2603 SNOWMAN), which is not a letter, apostrophe, hyphen or blank"}},
  };
  for (const Refused& c : cases) {
    // The real rules are needed to tell these refusals apart; without them such characters get the
    // message about the library instead.
    const auto read = read_word_list(c.file, utf8proc_unicode());
    ASSERT_TRUE(std::holds_alternative<WordListProblem>(read)) << c.label;
    EXPECT_EQ(std::get<WordListProblem>(read), c.problem) << c.label << ": " << std::get<WordListProblem>(read).message;
  }
}

TEST(WordListReader, TakesTheLettersOfEveryAlphabetWithCapitalsAsCharactersOfTheirOwn) {
  struct Case {
    const char* label;
    std::string line;
    std::string as_written;  // composed
    // Characters as the learner sees them, neither bytes nor code points. The decomposed Polish
    // word has 7 code points and counts 4. No composed letter exists for x with U+0301, so the
    // pair stays two code points and still counts as one character, giving 2 for the whole entry.
    std::size_t characters;
  };
  const Case cases[] = {
      {"Polish", "\u017Arebi\u0119", "\u017Arebi\u0119", 6},
      {"Polish, decomposed", "l\u0301o\u0301dz\u0301", "\u013A\u00F3d\u017A", 4},
      {"Czech", "\u010Dtvrtek", "\u010Dtvrtek", 7},
      {"Turkish", "a\u011Fa\u00E7", "a\u011Fa\u00E7", 4},
      {"Greek", "\u03A3\u03BF\u03C6\u03AF\u03B1", "\u03A3\u03BF\u03C6\u03AF\u03B1", 5},
      {"Russian", "\u043C\u043E\u0441\u043A\u0432\u0430", "\u043C\u043E\u0441\u043A\u0432\u0430", 6},
      {"Ukrainian apostrophe", "\u043C'\u044F\u0442\u0430", "\u043C'\u044F\u0442\u0430", 5},
      {"Armenian", "\u0562\u0561\u0580\u0587", "\u0562\u0561\u0580\u0587", 4},
      {"Georgian", "\u10D3\u10D4\u10D3\u10D0", "\u10D3\u10D4\u10D3\u10D0", 4},
      {"French ligature", "c\u0153ur", "c\u0153ur", 4},
      {"a letter and a mark no letter takes", "x\u0301y", "x\u0301y", 2},
      {"13 Greek letters", "\u03B1\u03B2\u03B3\u03B4\u03B5\u03B6\u03B7\u03B8\u03B9\u03BA\u03BB\u03BC\u03BD",
       "\u03B1\u03B2\u03B3\u03B4\u03B5\u03B6\u03B7\u03B8\u03B9\u03BA\u03BB\u03BC\u03BD", 13},
  };
  for (const Case& c : cases) {
    const auto read = read_word_list(c.line + "\n", utf8proc_unicode());
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read))
        << c.label << ": " << std::get<WordListProblem>(read).message;
    const std::vector<std::string>& words = std::get<std::vector<std::string>>(read);
    // Checked before words[0] is used, since indexing an empty vector is undefined.
    ASSERT_EQ(words.size(), 1u) << c.label;
    // Stored words are not UTF-8, so they are turned back before the comparison. This also shows
    // that letters outside the code page survive being stored.
    EXPECT_EQ(cp437_to_utf8(words[0]), c.as_written) << c.label;
    // The 13 Greek letters take 26 bytes in UTF-8, so a length taken in bytes would go over the
    // limit.
    EXPECT_EQ(text_length(words[0]), c.characters) << c.label;
  }
  // The code page's own letters stay its codes beside the others.
  const auto mixed = read_word_list("caf\u00E9 \u0142\n", utf8proc_unicode());
  ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(mixed));
  const std::u16string units = text_units(std::get<std::vector<std::string>>(mixed)[0]);
  ASSERT_EQ(units.size(), 6u);
  EXPECT_EQ(units.substr(0, 5), u"caf\u0082 ");
  // The test asks what kind of unit it is and which text it stands for, and leaves its number
  // open, so the numbering can change without breaking this.
  EXPECT_TRUE(is_beyond(units[5]));
  EXPECT_EQ(beyond_text(units[5]), "\u0142");
  // 14 letters beyond the code page are too many.
  EXPECT_EQ(
      std::get<WordListProblem>(read_word_list("\u03B1\u03B2\u03B3\u03B4\u03B5\u03B6\u03B7\u03B8\u03B9"
                                               "\u03BA\u03BB\u03BC\u03BD\u03BE\n",
                                               utf8proc_unicode()))
          .message,
      "\"\u03B1\u03B2\u03B3\u03B4\u03B5\u03B6\u03B7\u03B8\u03B9\u03BA\u03BB\u03BC\u03BD\u03BE\" is longer than 13 "
      "characters");
}

// The source a run has when the Unicode library is not installed.
struct NoUnicode final : UnicodeSource {
  // A null pointer is how a source says that it has no rules, so callers have to check before they
  // use the result.
  const UnicodeRules* rules() const override { return nullptr; }
};

TEST(WordListReader, WithoutTheUnicodeLibraryRefusesWhatTheCodePageLacksAndReadsTheRest) {
  const NoUnicode none;
  EXPECT_EQ(std::get<WordListProblem>(read_word_list("cat\nŁódź\n", none)),
            (WordListProblem{2,
                             "\"Łódź\" contains \"Ł\" (U+0141), which the drill can read "
                             "only with the utf8proc library installed"}));
  EXPECT_EQ(std::get<WordListProblem>(read_word_list("cafe\u0301\n", none)),
            (WordListProblem{1,
                             "\"cafe\u0301\" contains \"\u0301\" (U+0301), which the drill can read only "
                             "with the utf8proc library installed"}));
  const auto read = read_word_list("caf\u00E9\n", none);
  ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read));
  EXPECT_EQ(std::get<std::vector<std::string>>(read), std::vector<std::string>{"caf\x82"});
}

struct WithSentences {
  const char* label;
  std::string file;
  std::vector<std::string> words;
  // Runs parallel to words: the same length and order, with an empty string for an entry that has
  // no sentence.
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
    // Filled beforehand to show that the reader replaces what the vector held and does not append
    // to it.
    std::vector<std::string> sentences{"left over from before"};
    const auto read = read_word_list(c.file, utf8proc_unicode(), &sentences);
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read)) << c.label;
    EXPECT_EQ(std::get<std::vector<std::string>>(read), c.words) << c.label;
    EXPECT_EQ(sentences, c.sentences) << c.label;
    // Without the sentences asked for, the words are the same.
    EXPECT_EQ(read_word_list(c.file, utf8proc_unicode()), read) << c.label;
  }
}

TEST(WordListReader, RefusesABadSentenceOrAnEntryBeforeItsTabWithItsLine) {
  // The part before the tab is held to the same rules and messages as a line without a sentence. A
  // problem in the sentence is told by the word it belongs to and does not quote the sentence. A
  // tab between words of the sentence is refused as a control character, \x09, unlike the tabs
  // next to the first one.
  const Refused cases[] = {
      {"the word's own rules",
       "cat\nthe1r\tThey hung up their coats.\n",
       {2, "\"the1r\" contains \"1\", which is not a letter, apostrophe, hyphen or blank"}},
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
    // Asking for the sentences does not change how a problem is returned: it still comes as the
    // variant's other alternative.
    const auto read = read_word_list(c.file, utf8proc_unicode(), &sentences);
    ASSERT_TRUE(std::holds_alternative<WordListProblem>(read)) << c.label;
    EXPECT_EQ(std::get<WordListProblem>(read), c.problem) << c.label << ": " << std::get<WordListProblem>(read).message;
  }
}

// A list as a word processor gives it, pasted into a text file.
const std::string kPastedList =
    "\xEF\xBB\xBF"
    "because,\r\n"
    "don\u2019t\r\n"
    "ice\u00A0cream\r\n"
    "sch\u200Bool\r\n"
    "1. friend\r\n"
    "e\u0301te\u0301\r\n"
    "well\u2013known\r\n"
    "apple, pear; plum\tThree fruits.\r\n";

TEST(WordListReader, ReadsAPastedListInOneRunWithEveryEntryAsMeant) {
  std::vector<std::string> sentences;
  // Value-initialised so that the count of each kind starts at zero.
  MendingCounts mended{};
  const auto read = read_word_list(kPastedList, utf8proc_unicode(), &sentences, &mended);
  ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read)) << std::get<WordListProblem>(read).message;
  // Eight lines give ten words, since the last line holds three. The sixth line arrives decomposed
  // and ends as "\x82t\x82": composing is the reader's work and not counted as mending.
  EXPECT_EQ(std::get<std::vector<std::string>>(read),
            (std::vector<std::string>{"because", "don't", "ice cream", "school", "friend", "\x82t\x82", "well-known",
                                      "apple", "pear", "plum"}));
  // A sentence belongs to the whole line, so the three entries split from it each get a copy. That
  // keeps this vector as long as the words.
  EXPECT_EQ(sentences,
            (std::vector<std::string>{"", "", "", "", "", "", "", "Three fruits.", "Three fruits.", "Three fruits."}));
  // Each kind is met on one line. The byte-order mark at the start of the file is not counted: the
  // 1 for invisible characters comes from the zero-width space in the fourth line.
  EXPECT_EQ(mended, (MendingCounts{1, 1, 1, 1, 1, 1, 1}));
}

TEST(WordListReader, TellsEveryBadLineInOneRunTheFirstTwentyAndHowManyMore) {
  // A line of several entries gives its first problem only.
  const auto three = read_word_list("cat\nr2d2; c3po\ndog\nice\u2028cream\n\u2603man\nfish\n", utf8proc_unicode());
  ASSERT_TRUE(std::holds_alternative<WordListProblem>(three));
  // Refers into the variant, so the result it came from has to outlive it.
  const WordListProblem& problem = std::get<WordListProblem>(three);
  EXPECT_EQ(problem.line, 2u);
  EXPECT_EQ(problem.message, "\"r2d2\" contains \"2\", which is not a letter, apostrophe, hyphen or blank");
  EXPECT_EQ(problem.further,
            (std::vector<LineProblem>{
                {4, "\"ice\\xE2\\x80\\xA8cream\" holds U+2028 LINE SEPARATOR"},
                {5,
                 "\"\u2603man\" contains \"\u2603\" (U+2603 SNOWMAN), which is not a letter, apostrophe, hyphen or "
                 "blank"}}));
  // Three bad lines are fewer than the limit, so none goes unmentioned.
  EXPECT_EQ(problem.untold, 0u);

  std::string many = "cat\n";
  for (int i = 0; i < 25; ++i) many += "x" + std::to_string(i) + "\n";
  const auto read = read_word_list(many, utf8proc_unicode());
  ASSERT_TRUE(std::holds_alternative<WordListProblem>(read));
  const WordListProblem& all = std::get<WordListProblem>(read);
  // One less than the limit because the first problem is held outside this vector. ASSERT, since
  // back() on an empty vector is undefined.
  ASSERT_EQ(all.further.size(), kMostProblemsTold - 1);
  EXPECT_EQ(all.line, 2u);
  EXPECT_EQ(all.further.back(), (LineProblem{21,
                                             "\"x19\" contains \"1\", which is not a letter, apostrophe, hyphen "
                                             "or blank"}));
  // 25 bad lines less the 20 told leaves 5, so reading went on to the end of the file after the
  // limit was reached.
  EXPECT_EQ(all.untold, 5u);
}

}  // namespace
}  // namespace orthix
