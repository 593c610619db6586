// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Where the machine's lists are looked for, what is found there by which
// short name, and the listing --lists prints of them.
#include "platform/lists/list_folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/lists_listing.h"
#include "tests/support/list_environment.h"

namespace orthix {
namespace {

using testing::ListEnvironment;

// Joins a folder's path and its own flag into one string, so a single vector comparison checks
// paths, flags and search order together.
std::vector<std::string> paths_of(const std::vector<ListFolder>& folders) {
  std::vector<std::string> paths;
  for (const ListFolder& f : folders) paths.push_back(f.path + (f.own ? " (own)" : ""));
  return paths;
}

TEST(ListFolders, ComeFromTheEnvironmentTheUsersOwnFirst) {
  const ListEnvironment lists;
  struct Case {
    const char* home;
    const char* dirs;
    std::vector<std::string> folders;
  };
  // Row one: the slash ending "/b/" is not doubled in "/b/apps/kvtml". Row two: empty variables
  // count as unset, so HOME and the two /usr defaults step in. Row three: relative and empty
  // entries are dropped, and a relative data home yields no own folder at all instead of falling
  // back to HOME.
  const Case cases[] = {
      {"/h", "/a:/b/", {"/h/orthix/lists (own)", "/a/apps/kvtml", "/b/apps/kvtml"}},
      {"", "", {"/home/ann/.local/share/orthix/lists (own)", "/usr/local/share/apps/kvtml", "/usr/share/apps/kvtml"}},
      {"relative", "/a::relative:/c", {"/a/apps/kvtml", "/c/apps/kvtml"}},
  };
  const char* old_home = getenv("HOME");
  // Copied before setenv runs, since that call may invalidate the pointer getenv returned.
  const std::string kept_home = old_home == nullptr ? "" : old_home;
  setenv("HOME", "/home/ann", 1);
  for (const Case& c : cases) {
    setenv("XDG_DATA_HOME", c.home, 1);
    setenv("XDG_DATA_DIRS", c.dirs, 1);
    EXPECT_EQ(paths_of(list_folders()), c.folders) << c.home << " " << c.dirs;
  }
  setenv("HOME", kept_home.c_str(), 1);
}

TEST(ListFolders, FindEveryListByItsShortNameOnceTheFirstFolderWinning) {
  const ListEnvironment lists;
  ListEnvironment::write(lists.kvtml() / "fr/animals.kvtml", "<kvtml/>");
  ListEnvironment::write(lists.kvtml() / "en/animals.kvtml", "<kvtml/>");
  ListEnvironment::write(lists.kvtml() / "en/notes.html", "<p/>");
  ListEnvironment::write(lists.kvtml() / "top.kvtml", "<kvtml/>");
  ListEnvironment::write(lists.kvtml() / "a/b/deep.kvtml", "<kvtml/>");
  // One folder deeper than a/b/deep.kvtml, which is found; this one is missing from the expected
  // names.
  ListEnvironment::write(lists.kvtml() / "a/b/c/deeper.kvtml", "<kvtml/>");
  ListEnvironment::write(lists.own_lists() / "week.txt", "cat\n");
  ListEnvironment::write(lists.own_lists() / "fr/animals.kvtml", "<kvtml/>");
  std::vector<std::string> found;
  for (const FoundList& f : find_lists(list_folders())) found.push_back(f.name + "|" + f.folder_language);
  // The own folder's lists come first, by name, then the others by name. The second fr/animals is
  // dropped because the own folder already supplied that name. The language is the first folder of
  // the path, so a/b/deep gives "a"; it stays empty for top, which lies in no subfolder, and for
  // lists from the own folder.
  EXPECT_EQ(found, (std::vector<std::string>{"fr/animals|", "week|", "a/b/deep|a", "en/animals|en", "top|"}));
  const auto fr = find_list("fr/animals", list_folders());
  ASSERT_TRUE(fr.has_value());
  EXPECT_EQ(fr->path, (lists.own_lists() / "fr/animals.kvtml").string());
  EXPECT_FALSE(find_list("en/notes", list_folders()).has_value());
  // Joined to a folder called lists, this name would lead back to week.txt; it must still find
  // nothing.
  EXPECT_FALSE(find_list("../lists/week", list_folders()).has_value());
}

TEST(ListsListing, OneLineAListInColumnsAndWhyOneCannotBeRead) {
  ListReading animals;
  animals.title = "Animals";
  animals.language = "fr";
  animals.entries = 44;
  // Differs from the 44 entries so that swapped numbers would show; the 42 equal words are counted
  // without removing duplicates.
  animals.words.assign(42, "chat");
  // With neither title nor language set, the line shows "-" for the title and takes the language
  // from the folder, here "nb".
  ListReading untitled;
  untitled.entries = 1;
  untitled.words = {"hage"};
  const std::vector<ListedList> lists = {
      {"fr/animals", "fr", animals},
      {"nb/easy", "nb", untitled},
      {"sv/animals", "sv", std::string("/x/sv/animals.kvtml:112:16: not well-formed (invalid token)")},
      {"sr@ijekavianlatin/animals", "sr@ijekavianlatin", untitled},
  };
  // Names fill 24 columns, titles 30 and languages 9. The 25-character name is not cut: one blank
  // follows it and the rest of its line shifts right.
  EXPECT_EQ(lists_listing(lists, "/x"),
            "fr/animals              Animals                       fr       44 entries, 42 to ask\n"
            "nb/easy                 -                             nb       1 entry, 1 to ask\n"
            "sv/animals              cannot be read: /x/sv/animals.kvtml:112:16: not well-formed (invalid token)\n"
            "sr@ijekavianlatin/animals -                             sr@ijekavianlatin 1 entry, 1 to ask\n");
  // The second argument, the folders searched, is printed when there are no lists.
  EXPECT_EQ(lists_listing({}, "/a, /b"), "No word lists in /a, /b\n");
}

TEST(ListsListing, ALongOrHostileTitleStaysInItsColumn) {
  ListReading list;
  list.title = "A title far too long for its column \x1B[31m red";
  list.entries = 2;
  list.words = {"a", "b"};
  const std::string text = lists_listing({{"x", "", list}}, "/x");
  EXPECT_EQ(text.find('\x1B'), std::string::npos) << text;
  const std::size_t at = text.find("-        2 entries, 2 to ask");
  // Must stop the test on failure, because the position is used below as an iterator offset.
  ASSERT_NE(at, std::string::npos) << text;
  // Columns are characters: UTF-8 continuation bytes take none.
  const auto columns = std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at),
                                     [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  // The language column's "-" starts after the name and title columns, 54 characters in, however
  // long the title was.
  EXPECT_EQ(columns, 24 + 30) << text;
}

}  // namespace
}  // namespace orthix
