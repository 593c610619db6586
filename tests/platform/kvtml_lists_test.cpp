// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built program with KVTML lists: a drill from one, its left-out line
// after the terminal is given back, a malformed one refused before the
// terminal; and Debian's own lists (kdeedu-kvtml-data): --lists shows every
// file of the package, each list loads by name and by path with the count of
// what was left out as --lists says, and its one malformed list is refused
// with its line and column.
#include <sys/wait.h>
#include <termios.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "record/content_hash.h"
#include "tests/platform/support/command_output.h"
#include "tests/platform/support/history_drill.h"
#include "tests/platform/support/one_word_session.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/screen_history.h"
#include "tests/platform/support/shown_word.h"
#include "tests/platform/support/temporary_state.h"
#include "tests/support/list_environment.h"

namespace orthix::testing {
namespace {

namespace fs = std::filesystem;

// Root of the installed lists. A list's name is its path below here without the extension, so the
// tests turn names into files and files into names with it. The runs that use the package pass
// /usr/share, the data folder above it.
const fs::path kDebianLists = "/usr/share/apps/kvtml";

// Builds on the options of the quiet devices, replacing the arguments and appending to the
// environment. Both data variables point into the test's own folders, so a list installed on the
// machine can't take the place of one the test wrote.
PtyTerminal::Options with(const QuietDevices& devices, const ListEnvironment& lists,
                          std::vector<std::string> arguments) {
  PtyTerminal::Options o = devices.options();
  o.arguments = std::move(arguments);
  o.environment.emplace_back("XDG_DATA_HOME", lists.home());
  o.environment.emplace_back("XDG_DATA_DIRS", lists.shared());
  return o;
}

// Of the three words only "knight" (6 letters) fits: the other two have 14, one above the limit of
// 13. That gives the "2 of 3" in the notice, and leaves a single word to ask, so the test can name
// the word that flashes.
TEST(KvtmlLists, TheDrillAsksAWordOfTheListAndSaysWhatWasLeftOutOnceTheTerminalIsBack) {
  const ListEnvironment lists;
  ListEnvironment::write(lists.kvtml() / "en/animals.kvtml",
                         kvtml_list("en", {"knight", "hippopotamuses", "rhinocerosesss"}));
  QuietDevices devices;
  PtyTerminal t(with(devices, lists, {"--words", "en/animals"}));
  ScreenHistory history(t, {12});
  ASSERT_NO_FATAL_FAILURE(begin_one_word_session(t));
  std::optional<ShownWord> word;
  // The predicate stores the word as it finds it, so `word` is set once the wait succeeds. The
  // assertion has to stop the test on a timeout, because `word` is dereferenced right after.
  ASSERT_TRUE(t.wait_for(
      [&] { return history.seen(12, [&](const RowCells& r) { return (word = word_in_bar(r)).has_value(); }); }, 15.0))
      << "no word flashed";
  EXPECT_EQ(word->letters, "knight");
  // The drill ends by the signal, and the exit status still follows the shell's convention: 128 +
  // 15 = 143.
  t.signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(), 128 + SIGTERM);
  // The last output can still be waiting in the pseudo-terminal when the process has ended, so the
  // transcript is read a little longer before it is searched.
  t.drain_for(0.2);
  // The line ends in CR LF because the terminal, back in its ordinary modes, turns a written
  // newline into both.
  const std::string notice = "orthix: 2 of 3 entries of " + (lists.kvtml() / "en/animals.kvtml").string() +
                             " were left out (longer than 13 characters)\r\n";
  const std::string& out = t.transcript();
  const std::size_t at = out.find(notice);
  ASSERT_NE(at, std::string::npos) << "no left-out line";
  // Two checks on one position: the notice reaches the very end of the transcript, and the first
  // "orthix: " in it is the notice's own. A second notice, or one written during the drill, would
  // break one of them.
  EXPECT_EQ(at + notice.size(), out.size()) << "the line comes last";
  EXPECT_EQ(at, out.find("orthix: ")) << "and only after the drill";
  EXPECT_FALSE(t.alternate_screen());
}

// Two runs share one state folder. The first misses the list's only word that can be asked, the
// second reviews; with one such word, both the wrong and the right answer are known beforehand.
TEST(KvtmlLists, TheHistoryKeepsTheListByNameAndContentAndAReviewAsksItsMissedWord) {
  const TemporaryState state;
  const ListEnvironment lists;
  // Kept as a string because the hash in the history is compared with the hash of exactly these
  // bytes.
  const std::string text = kvtml_list("en", {"knight", "hippopotamuses"});
  const std::string file = ListEnvironment::write(lists.kvtml() / "en/knight.kvtml", text);
  QuietDevices devices;
  {
    // The inner scope ends the first drill and its terminal before the history is read back.
    PtyTerminal::Options o = with(devices, lists, {"--words", "en/knight"});
    o.environment.emplace_back("XDG_STATE_HOME", state.dir());
    HistoryDrill d(o);
    ASSERT_NO_FATAL_FAILURE(d.begin(1));
    ASSERT_NO_FATAL_FAILURE(d.answer("night"));
    ASSERT_NO_FATAL_FAILURE(d.to_results());
    d.terminal().signal(SIGTERM);
    EXPECT_EQ(d.terminal().wait_exit(), 128 + SIGTERM);
    // With one entry left out the verb is "was", though "entries" still follows the total; the
    // drill above, with two left out, expects "were".
    EXPECT_NE(printed_after_restore(d.terminal())
                  .find("orthix: 1 of 2 entries of " + file + " was left out (longer than 13 characters)"),
              std::string::npos)
        << printed_after_restore(d.terminal());
  }
  HistoryRows rows = read_back(state);
  ASSERT_EQ(rows.sessions.size(), 1u);
  EXPECT_EQ(rows.sessions[0].list_name, "en/knight");
  // The history holds the resolved path, so the expected one is made canonical too; the two would
  // differ if the temporary folder were reached through a symbolic link.
  EXPECT_EQ(rows.sessions[0].list_path, fs::canonical(file).string());
  EXPECT_EQ(rows.sessions[0].list_hash, content_hash(text));
  EXPECT_EQ(answers_of(rows, rows.sessions[0].id), (std::vector<std::pair<std::string, bool>>{{"night", false}}));
  {
    // Starts from the plain device options instead of with(): neither the list's name nor its
    // folders are passed on. Only the state folder links this run to the first, so the word must
    // be reached through the history.
    PtyTerminal::Options o = devices.options();
    o.environment.emplace_back("XDG_STATE_HOME", state.dir());
    o.arguments = {"--review"};
    HistoryDrill d(o);
    ASSERT_NO_FATAL_FAILURE(d.begin(1));
    ASSERT_NO_FATAL_FAILURE(d.answer("knight"));
    ASSERT_NO_FATAL_FAILURE(d.to_results());
    d.terminal().signal(SIGTERM);
    EXPECT_EQ(d.terminal().wait_exit(), 128 + SIGTERM);
  }
  rows = read_back(state);
  ASSERT_EQ(rows.sessions.size(), 2u);
  // The sessions come back oldest first, so the review is at index 1, behind the drill it draws
  // on.
  EXPECT_EQ(answers_of(rows, rows.sessions[1].id), (std::vector<std::pair<std::string, bool>>{{"knight", true}}))
      << "the review asks the list's missed word";
}

TEST(KvtmlLists, AMalformedListIsRefusedWithItsLineAndColumnBeforeTheTerminal) {
  const ListEnvironment lists;
  const std::string file = ListEnvironment::write(
      lists.home() + "/animals.kvtml", "<?xml version=\"1.0\"?>\n<kvtml>\n <e><o>b\xE4r</o></e>\n</kvtml>\n");
  QuietDevices devices;
  PtyTerminal t(with(devices, lists, {"--words", file}));
  EXPECT_EQ(t.wait_exit(), 2);
  t.drain_for(0.2);
  // Comparing the whole transcript also shows that no control sequence was sent before the
  // refusal.
  EXPECT_EQ(t.transcript(), "orthix: " + file + ":3:8: not well-formed (invalid token)\r\n");
  EXPECT_FALSE(t.alternate_screen());
  // Canonical input is still on, so the program left without switching the terminal to raw keys.
  termios modes{};
  ASSERT_EQ(tcgetattr(t.master_fd(), &modes), 0);
  EXPECT_NE(modes.c_lflag & ICANON, 0u);
}

// The built program without a terminal or a display, with `data_dirs` as
// the shared data folders and no list of the user's own: a list that loads
// ends at the missing terminal (status 1).
CommandOutput run_without_terminal(const std::string& data_dirs, const std::string& arguments) {
  // Errors are merged into the output, so callers compare one string. `arguments` goes to the
  // shell as it stands: a caller quotes whatever needs it, and `data_dirs` must hold no single
  // quote.
  return run_command("env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=/nonexistent XDG_DATA_DIRS='" + data_dirs + "' " +
                     ORTHIX_BINARY + " " + arguments + " </dev/null 2>&1");
}

// The files of the installed package, from dpkg itself.
std::set<std::string> package_lists() {
  std::set<std::string> files;
  FILE* pipe = popen("dpkg-query -L kdeedu-kvtml-data 2>/dev/null", "r");
  // A failed popen gives the same empty set as a missing package or a missing dpkg-query; the
  // caller asserts that the set isn't empty before relying on it.
  if (pipe == nullptr) return files;
  char line[4096];
  while (fgets(line, sizeof line, pipe) != nullptr) {
    std::string path(line);
    if (!path.empty() && path.back() == '\n') path.pop_back();
    // The package's listing also names folders and other files, so only paths with the lists'
    // extension are kept.
    if (path.ends_with(".kvtml")) files.insert(path);
  }
  pclose(pipe);
  return files;
}

// An entry's opening tags in the file (either form; a lesson's empty
// <entry id="3"/> only points at one), and those marked inactive: what the list holds, counted without the reader.
std::pair<std::size_t, std::size_t> entries_in(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Counts matches by walking from the first one to the default-constructed iterator, which marks
  // the end.
  const auto count = [&text](const std::regex& pattern) {
    return static_cast<std::size_t>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), {}));
  };
  const std::size_t inactive = count(std::regex("<inactive>\\s*true\\s*</inactive>"));
  // The tag name must be followed by ">" or by a blank and attributes not ending in "/". So <e>
  // and <entry id="3"> count, while <entry id="3"/> and <entries> don't. The inactive ones are
  // taken off, which makes the pair active first, inactive second.
  return {count(std::regex(R"(<(entry|e)(\s[^>]*[^/>])?>)")) - inactive, inactive};
}

// One row of --lists. The defaults stand for a row without counts, which is how a list that can't
// be read appears.
struct Listed {
  std::size_t entries = 0;
  std::size_t to_ask = 0;
  bool readable = false;
  std::size_t inactive = 0;
};

// Maps each row's name, the text before its first blank, to its counts. A name listed twice would
// leave one entry, which the comparisons of size would then show.
std::map<std::string, Listed> read_listing(const std::string& text) {
  std::map<std::string, Listed> lists;
  std::istringstream in(text);
  std::string line;
  // Anchored at the end of the row, as a title may hold digits too. "12 entries, 10 to ask (2
  // inactive)" gives 12 in group 1, 10 in group 3 and 2 in group 5; without the bracket group 5 is
  // unmatched and counts as 0.
  const std::regex counts(R"(([0-9]+) (entry|entries), ([0-9]+) to ask( \(([0-9]+) inactive\))?$)");
  while (std::getline(in, line)) {
    const std::string name = line.substr(0, line.find(' '));
    std::smatch m;
    Listed l;
    if (std::regex_search(line, m, counts))
      l = {std::stoul(m[1]), std::stoul(m[3]), true, m[5].matched ? std::stoul(m[5]) : 0};
    lists[name] = l;
  }
  return lists;
}

TEST(DebianLists, ListsShowsEveryFileOfThePackageAndEachListLoadsAsItSays) {
  const std::set<std::string> files = package_lists();
  ASSERT_FALSE(files.empty()) << "kdeedu-kvtml-data is not installed (tools/install-deps.sh --test)";
  const CommandOutput listing = run_without_terminal("/usr/share", "--lists");
  ASSERT_EQ(listing.status, 0) << listing.output;
  const std::map<std::string, Listed> listed = read_listing(listing.output);
  // Equal sizes, together with finding each file's name below, rule out rows for lists that aren't
  // in the package.
  EXPECT_EQ(listed.size(), files.size());
  std::size_t loaded = 0;
  for (const std::string& file : files) {
    const std::string name = fs::path(file).lexically_relative(kDebianLists).replace_extension().string();
    const auto it = listed.find(name);
    ASSERT_NE(it, listed.end()) << name << " is not listed";
    const Listed& l = it->second;
    if (!l.readable) continue;  // the malformed one, below
    // Checks the program's counts against the regular expressions', which share no code with the
    // reader.
    EXPECT_EQ(std::pair(l.entries, l.inactive), entries_in(file)) << name;
    for (const std::string& asked : std::vector<std::string>{name, file}) {
      const CommandOutput ran = run_without_terminal("/usr/share", "--words '" + asked + "'");
      // A list with nothing to ask is refused with status 2, before the missing terminal matters.
      // The reason depends on whether active entries exist at all, and it names the file even when
      // the list was asked for by name.
      if (l.to_ask == 0) {
        EXPECT_EQ(ran.status, 2) << asked << ": " << ran.output;
        const std::string why = l.entries == 0 ? "no words in the list (its " + std::to_string(l.inactive) +
                                                     " entries are all marked inactive)\n"
                                               : "none of its " + std::to_string(l.entries) + " entries can be asked (";
        EXPECT_TRUE(ran.output.starts_with("orthix: " + file + ": " + why)) << ran.output;
        continue;
      }
      EXPECT_EQ(ran.status, 1) << asked << ": " << ran.output;
      const std::size_t left_out = l.entries - l.to_ask;
      const std::string said = left_out == 0
                                   ? ""
                                   : std::to_string(left_out) + " of " + std::to_string(l.entries) + " entries of " +
                                         file + (left_out == 1 ? " was" : " were") + " left out (";
      // An empty string is found in any text, so the case with nothing left out needs its own
      // check that the phrase is absent.
      if (said.empty()) {
        EXPECT_EQ(ran.output.find("left out"), std::string::npos) << ran.output;
      } else {
        EXPECT_NE(ran.output.find(said), std::string::npos) << asked << ": " << ran.output;
      }
      ++loaded;
    }
  }
  // Each loading list is counted twice, by name and by path, so exceeding the number of files
  // means more than half of them load. With 100 files, 51 lists give 102.
  EXPECT_GT(loaded, files.size()) << "most lists load";
}

// Both ways of asking must give the same message with the full path. In the listing the padding
// after the name is part of the match, so a change of column width has to be made here as well.
TEST(DebianLists, TheMalformedListIsRefusedWithItsLineAndColumn) {
  const std::string file = (kDebianLists / "sv/animals.kvtml").string();
  ASSERT_TRUE(fs::exists(file)) << "kdeedu-kvtml-data is not installed (tools/install-deps.sh --test)";
  for (const std::string& asked : std::vector<std::string>{"sv/animals", file}) {
    const CommandOutput ran = run_without_terminal("/usr/share", "--words " + asked);
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.output, "orthix: " + file + ":112:16: not well-formed (invalid token)\n");
  }
  const CommandOutput listing = run_without_terminal("/usr/share", "--lists");
  EXPECT_NE(listing.output.find("sv/animals              cannot be read: " + file + ":112:16: not well-formed"),
            std::string::npos);
}

// The copies are found through the shared folder alone, since run_without_terminal gives the
// user's own data folder a path that doesn't exist. The malformed list is among them on purpose:
// it must take up a row without hiding the other three.
TEST(DebianLists, ACopyOfAFewLoadsFromTheTestsOwnFolder) {
  const ListEnvironment lists;
  const std::vector<std::string> names = {"en/animals", "nb/easy", "de/fruits", "sv/animals"};
  for (const std::string& name : names) {
    const fs::path from = kDebianLists / (name + ".kvtml");
    ASSERT_TRUE(fs::exists(from)) << "kdeedu-kvtml-data is not installed (tools/install-deps.sh --test)";
    // copy_file doesn't create folders, so the language's folder has to exist first.
    fs::create_directories((lists.kvtml() / name).parent_path());
    fs::copy_file(from, lists.kvtml() / (name + ".kvtml"));
  }
  const CommandOutput listing = run_without_terminal(lists.shared(), "--lists");
  const std::map<std::string, Listed> listed = read_listing(listing.output);
  ASSERT_EQ(listed.size(), names.size()) << listing.output;
  // The "-" stands where the next row shows its title, and the language "nb" can only come from
  // the folder's name.
  EXPECT_NE(listing.output.find("nb/easy                 -                             nb "), std::string::npos)
      << "the older form names no language: its folder's\n"
      << listing.output;
  EXPECT_NE(listing.output.find("en/animals              Animals                       en "), std::string::npos)
      << listing.output;
  for (const std::string name : {"en/animals", "nb/easy", "de/fruits"}) {
    EXPECT_EQ(listed.at(name).entries, entries_in((lists.kvtml() / (name + ".kvtml")).string()).first) << name;
    EXPECT_EQ(run_without_terminal(lists.shared(), "--words " + name).status, 1) << name;
  }
  EXPECT_FALSE(listed.at("sv/animals").readable);
}

}  // namespace
}  // namespace orthix::testing
