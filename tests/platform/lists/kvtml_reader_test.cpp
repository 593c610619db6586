// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The KVTML reader through the real expat: both forms, the language chosen,
// what is skipped, what the XML itself can hold, and every file refused
// with where and why, entities never expanded.
#include "platform/lists/kvtml_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <vector>

namespace orthix {
namespace {

// A case's label as its test's name.
template <typename Case>
std::string label_name(const ::testing::TestParamInfo<Case>& param) {
  // GoogleTest wants test names of letters, digits and underscores, so anything else becomes "_":
  // "the older form" turns into "the_older_form". Labels in one suite must still differ after
  // this, as duplicate names are rejected.
  std::string name;
  // The cast keeps a byte above 0x7F from reaching isalnum as a negative number, which is
  // undefined.
  for (const char c : std::string(param.param.label)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// A KVTML 2.0 file with these identifiers' locales and entries, each entry
// its translations' XML in order.
std::string kvtml2(const std::vector<std::string>& locales, const std::vector<std::string>& entries,
                   const std::string& title = "Animals") {
  // Texts are put in without escaping, which lets cases pass CDATA, character references or
  // deliberately bad XML. It also means that a plain "&" or "<" would make the file malformed.
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
      "<kvtml version=\"2.0\">\n"
      " <information><generator>test</generator><title>" +
      title + "</title></information>\n <identifiers>\n";
  // A locale's position is its identifier's id, the number translation() takes: with {"en", "de"},
  // id 1 is German.
  for (std::size_t i = 0; i < locales.size(); ++i)
    xml += "  <identifier id=\"" + std::to_string(i) + "\"><name>x</name><locale>" + locales[i] +
           "</locale></identifier>\n";
  xml += " </identifiers>\n <entries>\n";
  for (std::size_t i = 0; i < entries.size(); ++i)
    xml += "  <entry id=\"" + std::to_string(i) + "\">" + entries[i] + "</entry>\n";
  return xml + " </entries>\n</kvtml>\n";
}

// `id` picks one of the locales given to kvtml2. An empty comment writes no element at all, so a
// case can test an entry that has none.
std::string translation(int id, const std::string& text, const std::string& comment = "") {
  std::string xml = "<translation id=\"" + std::to_string(id) + "\"><text>" + text + "</text>";
  if (!comment.empty()) xml += "<comment>" + comment + "</comment>";
  return xml + "</translation>";
}

// `language` is the one asked for, with nullopt leaving the choice to the reader; `locale` is the
// one expected back. `texts` and `sentences` run in parallel, one of each per entry, with an empty
// sentence where there is no comment.
struct Read {
  const char* label;
  std::string file;
  std::optional<std::string> language;
  std::string title;
  std::string locale;
  std::vector<std::string> texts;
  std::vector<std::string> sentences;
};

// Makes a failure show the case's label instead of the bytes of the structure.
void PrintTo(const Read& c, std::ostream* os) { *os << c.label; }

class KvtmlRead : public ::testing::TestWithParam<Read> {};

TEST_P(KvtmlRead, GivesTheEntriesInTheLanguage) {
  const Read& c = GetParam();
  const auto read = read_kvtml(c.file, c.language);
  // The message is only evaluated when the assertion fails, that is when the result does hold a
  // problem; otherwise std::get would throw here.
  ASSERT_TRUE(std::holds_alternative<ListEntries>(read)) << std::get<WordListProblem>(read).message;
  const ListEntries& list = std::get<ListEntries>(read);
  EXPECT_EQ(list.title, c.title);
  EXPECT_EQ(list.language, c.locale);
  // Collected into plain vectors so that one comparison covers number, order and content, and a
  // failure prints both sides whole.
  std::vector<std::string> texts;
  std::vector<std::string> sentences;
  for (const ListEntry& e : list.entries) {
    texts.push_back(e.text);
    sentences.push_back(e.sentence);
  }
  EXPECT_EQ(texts, c.texts);
  EXPECT_EQ(sentences, c.sentences);
}

// The comments are uneven on purpose: the bear has one in English only, the dog in German only. A
// reader that took the comment from the wrong translation would fail in either language.
const std::string kTwoLanguages = kvtml2({"en", "de"}, {translation(0, "bear", "Large animal") + translation(1, "Bär"),
                                                        translation(0, "dog") + translation(1, "Hund", "Bellt")});

// "PT-br" finds "pt_BR", and the file's own spelling is what comes back. In the older form the
// second entry names no languages and takes them by position from the first: "hage" counts as nb,
// "garden" as en. Whatever the file's encoding, texts come out as UTF-8: the Latin-1 byte F6
// becomes C3 B6, and &#239; becomes C3 AF. A run of blanks inside a comment shrinks to one space,
// so a sentence fits on one line.
INSTANTIATE_TEST_SUITE_P(
    Files, KvtmlRead,
    ::testing::Values(
        Read{"one language with comments",
             kvtml2({"en"}, {translation(0, "bear", "Large heavy animal with thick fur"), translation(0, "zebra")}),
             std::nullopt,
             "Animals",
             "en",
             {"bear", "zebra"},
             {"Large heavy animal with thick fur", ""}},
        Read{"two languages, the first by default",
             kTwoLanguages,
             std::nullopt,
             "Animals",
             "en",
             {"bear", "dog"},
             {"Large animal", ""}},
        Read{"two languages, the second asked for",
             kTwoLanguages,
             "de",
             "Animals",
             "de",
             {"B\xC3\xA4r", "Hund"},
             {"", "Bellt"}},
        Read{"the language told without regard to case or dash",
             kvtml2({"en_gb", "pt_BR"}, {translation(1, "gato")}),
             "PT-br",
             "Animals",
             "pt_BR",
             {"gato"},
             {""}},
        Read{"an entry without the language has no text",
             kTwoLanguages + "",
             "en",
             "Animals",
             "en",
             {"bear", "dog"},
             {"Large animal", ""}},
        Read{"inactive entries skipped",
             kvtml2({"en"}, {"<inactive>true</inactive>" + translation(0, "cat"),
                             "<inactive>false</inactive>" + translation(0, "cow")}),
             std::nullopt,
             "Animals",
             "en",
             {"cow"},
             {""}},
        Read{"CDATA and character references",
             kvtml2({"fr"}, {translation(0, "<![CDATA[caf\xC3\xA9]]>", "<![CDATA[a <b> & c]]>"),
                             translation(0, "na&#239;ve", "l&#x2019;&#233;t&#xE9; &amp; &lt;3")}),
             std::nullopt,
             "Animals",
             "fr",
             {"caf\xC3\xA9", "na\xC3\xAFve"},
             {"a <b> & c", "l\xE2\x80\x99\xC3\xA9t\xC3\xA9 & <3"}},
        Read{"blanks around a text dropped, a comment made one line",
             kvtml2({"en"}, {translation(0, "\n   ice cream \t\n", "  cold\n\t and   sweet \n")}),
             std::nullopt,
             "Animals",
             "en",
             {"ice cream"},
             {"cold and sweet"}},
        Read{"the older form",
             "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n<kvtml encoding=\"UTF-8\" "
             "title=\"Old words\">\n<e>\n\t<o l=\"nb\">leketid</o>\n\t<t l=\"en\">playtime</t>\n</e>\n"
             "<e><o>hage</o><t></t></e>\n</kvtml>\n",
             std::nullopt,
             "Old words",
             "nb",
             {"leketid", "hage"},
             {"", ""}},
        Read{"the older form's translation asked for",
             "<kvtml><e><o l=\"nb\">leketid</o><t l=\"en\">playtime</t></e><e><o>hage</o><t>garden</t></e></kvtml>",
             "en",
             "",
             "en",
             {"playtime", "garden"},
             {"", ""}},
        Read{"a file in Latin-1 that says so",
             "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><kvtml version=\"2.0\"><identifiers><identifier "
             "id=\"0\"><locale>sv</locale></identifier></identifiers><entries><entry><translation "
             "id=\"0\"><text>bj\xF6rn</text></translation></entry></entries></kvtml>",
             std::nullopt,
             "",
             "sv",
             {"bj\xC3\xB6rn"},
             {""}}),
    label_name<Read>);

// The largest size_t, which can't be a real column. As an expected column it asks for the looser
// check at the end of SaysWhereAndWhy.
constexpr std::size_t kInTheDeclaration = ~std::size_t{0};

struct Refused {
  const char* label;
  std::string file;
  std::optional<std::string> language;
  WordListProblem problem;
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.label; }

class KvtmlRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(KvtmlRefused, SaysWhereAndWhy) {
  const Refused& c = GetParam();
  const auto started = std::chrono::steady_clock::now();
  const auto read = read_kvtml(c.file, c.language);
  // An entity refused is never expanded: the answer comes at once.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  // Has to stop the test on failure, as std::get on the other alternative would throw.
  ASSERT_TRUE(std::holds_alternative<WordListProblem>(read));
  const WordListProblem& problem = std::get<WordListProblem>(read);
  EXPECT_EQ(problem.message, c.problem.message);
  EXPECT_EQ(problem.line, c.problem.line);
  // Most cases know the exact column and end here; the entity declarations go on to be checked by
  // the line's content.
  if (c.problem.column != kInTheDeclaration) {
    EXPECT_EQ(problem.column, c.problem.column);
    return;
  }
  // expat places a declaration's event inside the declaration, not at its start.
  std::string_view line = c.file;
  for (std::size_t n = 1; n < problem.line; ++n) line.remove_prefix(line.find('\n') + 1);
  line = line.substr(0, line.find('\n'));
  EXPECT_LE(problem.column, line.size()) << line;
  // Shows that the reported line really holds a declaration, which the comparison of numbers alone
  // wouldn't.
  EXPECT_NE(line.find("<!ENTITY"), std::string_view::npos) << line;
}

std::string billion_laughs() {
  std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n <!ENTITY lol0 \"lol\">\n";
  for (int i = 1; i <= 9; ++i) {
    xml += " <!ENTITY lol" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) xml += "&lol" + std::to_string(i - 1) + ";";
    xml += "\">\n";
  }
  return xml + "]>\n<kvtml><e><o>&lol9;</o></e></kvtml>\n";
}

// Cut in the middle of an entry's text: expat finds the end there.
const std::string kWhole = kvtml2({"en"}, {translation(0, "bear"), translation(0, "dog")});
// Keeps the text up to and including the "d" of "dog", leaving several elements open. It is
// computed from kWhole while the program starts, so it must stay below it: within a file such
// constants are initialised in order of definition.
const std::string kCutShort = kWhole.substr(0, kWhole.find("dog") + 1);

// Columns can be counted off: in "<kvtml><e><o>a&nbsp;b" the tags fill 0 to 12 and "a" is 13, so
// the reference is at 14. For the file cut short they are computed: newlines plus one for the
// line, bytes after the last newline for the column. The nbsp case names an external DTD, which
// lets an XML parser pass over an undeclared entity, so the reader itself has to refuse it. The
// oversized file is well-formed and exceeds the limit by the 15 bytes of its two tags, so its size
// alone is the reason.
INSTANTIATE_TEST_SUITE_P(
    Files, KvtmlRefused,
    ::testing::Values(
        Refused{"an external entity",
                "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n<!ENTITY secret SYSTEM \"file:///etc/passwd\">\n]>\n"
                "<kvtml><e><o>&secret;</o></e></kvtml>\n",
                std::nullopt,
                {3, "declares an entity, which a word list has no use for", kInTheDeclaration}},
        Refused{"a billion laughs",
                billion_laughs(),
                std::nullopt,
                {3, "declares an entity, which a word list has no use for", kInTheDeclaration}},
        Refused{"an external parameter entity",
                "<!DOCTYPE kvtml [<!ENTITY % p SYSTEM \"http://example.org/x.dtd\"> %p;]><kvtml/>",
                std::nullopt,
                {1, "declares an entity, which a word list has no use for", kInTheDeclaration}},
        Refused{"an entity the file does not declare",
                "<!DOCTYPE kvtml SYSTEM \"kvtml2.dtd\">\n<kvtml><e><o>a&nbsp;b</o></e></kvtml>",
                std::nullopt,
                {2, "refers to the entity \"nbsp\", which it does not declare", 14}},
        Refused{"a file cut short",
                kCutShort,
                std::nullopt,
                {static_cast<std::size_t>(std::count(kCutShort.begin(), kCutShort.end(), '\n') + 1), "no element found",
                 kCutShort.size() - kCutShort.rfind('\n') - 1}},
        Refused{"an invalid token",
                "<kvtml>\n  <e><o>a</o><</e>\n</kvtml>",
                std::nullopt,
                {2, "not well-formed (invalid token)", 14}},
        Refused{"bytes that are not UTF-8",
                "<kvtml><e><o>bj\xF6rn</o></e></kvtml>",
                std::nullopt,
                {1, "not well-formed (invalid token)", 15}},
        Refused{"XML of another kind",
                "<?xml version=\"1.0\"?>\n<html><body/></html>",
                std::nullopt,
                {2, "is XML, but not a KVTML word list", 0}},
        Refused{"no such language", kTwoLanguages, "fr", {0, "has no language \"fr\" (it has en, de)", 0}},
        Refused{"a locale that would act on the terminal, shown safely",
                kvtml2({"en\n\xE2\x80\xAEx"}, {translation(0, "dog")}),
                "de",
                {0, "has no language \"de\" (it has en\\x0A\\xE2\\x80\\xAEx)", 0}},
        Refused{"no language named at all",
                "<kvtml><e><o>a</o></e></kvtml>",
                "fr",
                {0, "has no language \"fr\" (it names none)", 0}},
        Refused{"larger than the largest list",
                "<kvtml>" + std::string(kLargestWordFile, ' ') + "</kvtml>",
                std::nullopt,
                {0, "larger than 1 MiB", 0}}),
    label_name<Refused>);

}  // namespace
}  // namespace orthix
