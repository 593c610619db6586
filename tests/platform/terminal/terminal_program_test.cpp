// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built orthix in a pseudo-terminal under libvterm: its first picture,
// the small-terminal notice and resizes, the terminal given back on every
// way out, and what it does without a terminal.
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/support/private_locale.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/temporary_state.h"
#include "tests/platform/support/xterm_colours.h"

extern char** environ;

namespace orthix::testing {
namespace {

// The PC colours as the terminal shows them.
using xterm::kBlack;
using xterm::kBlue;
using xterm::kCyan;
using xterm::kLightCyan;
using xterm::kLightGrey;
using xterm::kLightMagenta;
using xterm::kLightRed;
using xterm::kRed;
using xterm::kWhite;
using xterm::kYellow;

// The title's last line, written once the band has come down.
constexpr const char* kTitlePrompt = " Press Any Key. . . ";
// The main menu's product line, drawn once the menu is up.
constexpr const char* kProductLine = "O-r-t-h-i - X  1.2";

PtyTerminal::Options sized(int rows, int columns) {
  PtyTerminal::Options o;
  o.rows = rows;
  o.columns = columns;
  return o;
}

PtyTerminal::Options with_environment(std::vector<std::pair<std::string, std::string>> environment) {
  PtyTerminal::Options o;
  o.environment = std::move(environment);
  return o;
}

bool title_is_up(const PtyTerminal& t) { return t.shows(kTitlePrompt); }
// The product line stands on row 3 of the picture and the credit on row 25.
bool menu_is_up(const PtyTerminal& t) {
  const auto product = t.find(kProductLine);
  return product && product->first + 22 <= t.rows() &&
         t.row_text(product->first + 22).find("Orthix Software Co.") != std::string::npos &&
         t.shows("[ENTER] to Select");
}

// Modes of the pseudo-terminal as the program left them.
termios modes_of(const PtyTerminal& t) {
  termios m{};
  tcgetattr(t.master_fd(), &m);
  return m;
}

// Past the title to the main menu.
void reach_menu(PtyTerminal& t) {
  ASSERT_TRUE(t.wait_for([&] { return title_is_up(t); })) << t.row_text(23);
  t.send(" ");
  ASSERT_TRUE(t.wait_for([&] { return menu_is_up(t); })) << t.row_text(3);
}

TEST(TerminalProgram, FirstPictureIsTheTitleInPcColours) {
  PtyTerminal t;
  ASSERT_TRUE(t.wait_for([&] { return title_is_up(t); })) << t.row_text(23);
  EXPECT_TRUE(t.alternate_screen());
  EXPECT_EQ(t.find(kTitlePrompt), std::make_pair(23, 2));
  EXPECT_EQ(t.cell(23, 3).foreground, kLightRed);
  EXPECT_EQ(t.cell(23, 3).background, kBlack);
  // The band has come down to row 14, yellow on red, over the whole row.
  EXPECT_EQ(t.find("S O F T W A R E"), std::make_pair(14, 31));
  for (int c : {1, 31, 80}) {
    EXPECT_EQ(t.cell(14, c).foreground, kYellow);
    EXPECT_EQ(t.cell(14, c).background, kRed);
  }
  EXPECT_EQ(t.find(" ORTHIX  v1.2 "), std::make_pair(16, 31));
  EXPECT_EQ(t.cell(16, 32).foreground, kLightCyan);
  EXPECT_EQ(t.cell(16, 32).background, kRed);
  // The first banner's first letter in line-drawing characters.
  EXPECT_EQ(t.cell(2, 25).glyph, U'╓');
  EXPECT_EQ(t.cell(2, 25).foreground, kLightMagenta);
  EXPECT_FALSE(t.cursor().visible);
}

TEST(TerminalProgram, TheMainMenuAfterAKey) {
  PtyTerminal t;
  reach_menu(t);
  // Row 1: a white bar of full blocks on blue.
  for (int c : {1, 40, 80}) {
    const ScreenCell cell = t.cell(1, c);
    EXPECT_EQ(cell.glyph, U'█');
    EXPECT_EQ(cell.foreground, kWhite);
    EXPECT_EQ(cell.background, kBlue);
  }
  // The product line in yellow on black, the credit in blue on light grey.
  const auto product = t.find(kProductLine);
  ASSERT_TRUE(product);
  EXPECT_EQ(t.cell(product->first, product->second).foreground, kYellow);
  EXPECT_EQ(t.cell(product->first, product->second).background, kBlack);
  EXPECT_EQ(t.text(25, 31, 49), "Orthix Software Co.");
  EXPECT_EQ(t.cell(25, 31).foreground, kBlue);
  EXPECT_EQ(t.cell(25, 31).background, kLightGrey);
  EXPECT_FALSE(t.cursor().visible);
}

TEST(TerminalProgram, AnArrowKeySendsOnlyTheCellsThatChange) {
  PtyTerminal t;
  ASSERT_TRUE(t.wait_for([&] { return t.shows(" ORTHIX  v1.2 "); }));
  const std::size_t first_picture = t.bytes_received();
  reach_menu(t);
  // The highlight's background is cyan.
  ASSERT_TRUE(t.wait_for([&] { return t.cell(10, 30).background == kCyan; }));
  t.drain_for(0.05);
  const std::size_t before = t.bytes_received();
  t.send("\x1b[B");
  ASSERT_TRUE(t.wait_for([&] { return t.cell(11, 30).background == kCyan && t.cell(10, 30).background == kBlack; }));
  t.drain_for(0.03);
  // Two entry lines change (and perhaps a blink phase): a small part of a picture.
  EXPECT_LT(t.bytes_received() - before, first_picture / 4) << "first picture: " << first_picture;
}

// Alt-3 is one key without a character: the menu takes no digit from it, and
// Enter still chooses the first entry.
TEST(TerminalProgram, AltDigitInTheMenuChangesNothing) {
  PtyTerminal t;
  reach_menu(t);
  ASSERT_TRUE(t.wait_for([&] { return t.cell(10, 30).background == kCyan; }));
  t.send(
      "\x1b"
      "3");
  t.drain_for(0.3);
  for (int row = 11; row <= 14; ++row) EXPECT_EQ(t.cell(row, 30).background, kBlack) << row;
  EXPECT_EQ(t.cell(10, 30).background, kCyan);
  t.send("\r");
  EXPECT_TRUE(t.wait_for([&] { return t.shows("How many words do you want to do?"); }));
}

TEST(TerminalProgram, ALargerTerminalShowsThePictureCentredOnBlack) {
  PtyTerminal t(sized(31, 100));
  reach_menu(t);
  // 3 rows above and 10 columns to the left of the 80 x 25 picture.
  EXPECT_EQ(t.cell(4, 11).glyph, U'█');
  EXPECT_EQ(t.cell(4, 11).background, kBlue);
  EXPECT_EQ(t.cell(28, 90).glyph, U'█');
  for (const auto& [r, c] : {std::pair{3, 11}, {4, 10}, {4, 91}, {29, 50}, {31, 100}}) {
    EXPECT_EQ(t.cell(r, c).background, kBlack) << r << "," << c;
    EXPECT_EQ(t.cell(r, c).glyph, U' ');
  }
}

TEST(TerminalProgram, SmallTerminalNoticeUntilEnlarged) {
  PtyTerminal t(sized(20, 60));
  ASSERT_TRUE(t.wait_for([&] { return t.shows("80 × 25") && t.shows("60 × 20"); })) << t.row_text(10);
  EXPECT_FALSE(t.shows("█"));
  t.resize(22, 70);
  ASSERT_TRUE(t.wait_for([&] { return t.shows("70 × 22"); }));
  t.resize(25, 80);
  ASSERT_TRUE(t.wait_for([&] { return title_is_up(t) && !t.shows("80 × 25"); }));
  EXPECT_EQ(t.cell(2, 25).glyph, U'╓');
  // The program went on meanwhile; shrunk again at the menu, and back.
  t.send(" ");
  ASSERT_TRUE(t.wait_for([&] { return menu_is_up(t); }));
  t.resize(24, 80);
  ASSERT_TRUE(t.wait_for([&] { return t.shows("80 × 24") && !t.shows(kProductLine); }));
  t.resize(26, 82);
  ASSERT_TRUE(t.wait_for([&] { return menu_is_up(t) && t.cell(1, 2).glyph == U'█'; }));
  EXPECT_TRUE(t.running());
}

// The modes a new pseudo-terminal has, as the program found them.
termios fresh_modes() {
  int master = -1, slave = -1;
  termios m{};
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) == 0) {
    tcgetattr(slave, &m);
    close(master);
    close(slave);
  }
  return m;
}

// What `stty -g` prints compares the flags and the control characters.
void expect_modes_as_found(const PtyTerminal& t) {
  const termios before = fresh_modes(), after = modes_of(t);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(std::memcmp(after.c_cc, before.c_cc, sizeof after.c_cc), 0);
  // Line mode, echo, Ctrl-C as a signal and Enter as a line end.
  EXPECT_EQ(after.c_lflag & (ECHO | ICANON | ISIG), tcflag_t{ECHO | ICANON | ISIG});
  EXPECT_NE(after.c_iflag & ICRNL, 0u);
}

// The user's own cursor style (DECSCUSR 0), not xterm's steady block (Se).
void expect_users_cursor_style_last(const PtyTerminal& t) {
  const std::string& out = t.transcript();
  const std::size_t users = out.rfind("\x1b[0 q");
  ASSERT_NE(users, std::string::npos);
  for (const char* other : {"\x1b[1 q", "\x1b[2 q", "\x1b[3 q", "\x1b[5 q"}) {
    const std::size_t at = out.rfind(other);
    EXPECT_TRUE(at == std::string::npos || at < users) << "a cursor style set after the user's";
  }
}

class TerminalRestored : public ::testing::TestWithParam<int> {};

TEST_P(TerminalRestored, AfterASignal) {
  PtyTerminal t;
  // While the title's band is still coming down.
  ASSERT_TRUE(t.wait_for([&] { return t.cell(2, 25).glyph == U'╓'; }));
  ASSERT_EQ(modes_of(t).c_lflag & (ECHO | ICANON), 0u) << "the program reads keys one by one";
  t.signal(GetParam());
  const std::optional<int> status = t.wait_exit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 128 + GetParam());
  EXPECT_EQ(t.killed_by(), 0) << "the program ends itself, through its way out";
  EXPECT_FALSE(t.alternate_screen());
  EXPECT_TRUE(t.cursor().visible);
  expect_modes_as_found(t);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, TerminalRestored,
    ::testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGRTMIN + 2),
    [](const auto& param_info) {
      const char* name = sigabbrev_np(param_info.param);
      return name != nullptr ? std::string(name) : "RT" + std::to_string(param_info.param);
    });

// A crash signal gives the terminal back at the menu (the cursor hidden,
// colours set) and then ends the program by that same signal.
class TerminalRestoredAfterACrash : public ::testing::TestWithParam<int> {};

TEST_P(TerminalRestoredAfterACrash, AndTheSignalEndsTheProgram) {
  // No core file from the test; the signal is the same with or without one.
  rlimit saved{};
  getrlimit(RLIMIT_CORE, &saved);
  rlimit none = saved;
  none.rlim_cur = 0;
  setrlimit(RLIMIT_CORE, &none);
  PtyTerminal t;
  setrlimit(RLIMIT_CORE, &saved);
  reach_menu(t);
  ASSERT_FALSE(t.cursor().visible);
  t.signal(GetParam());
  const std::optional<int> status = t.wait_exit();
  ASSERT_TRUE(status);
  EXPECT_EQ(t.killed_by(), GetParam());
  EXPECT_FALSE(t.alternate_screen());
  EXPECT_TRUE(t.cursor().visible);
  expect_modes_as_found(t);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminalRestoredAfterACrash, ::testing::Values(SIGSEGV, SIGABRT, SIGBUS, SIGFPE),
                         [](const auto& param_info) { return std::string(sigabbrev_np(param_info.param)); });

TEST(TerminalProgram, ClosingTheTerminalEndsTheProgramAsAHangUp) {
  PtyTerminal t;
  reach_menu(t);
  t.close_terminal();
  const std::optional<int> status = t.wait_exit();
  ASSERT_TRUE(status) << "the program must end, not spin, when its terminal goes";
  EXPECT_EQ(*status, 128 + SIGHUP);
}

// Past the menu's "Begin" to the count prompt, a line entry.
void reach_count_prompt(PtyTerminal& t) {
  reach_menu(t);
  t.send("1\r");
  ASSERT_TRUE(t.wait_for([&] { return t.shows("How many words do you want to do?"); }));
}

TEST(TerminalProgram, CtrlCAtALineEntryBreaksOffAndGivesTheTerminalBack) {
  PtyTerminal t;
  reach_count_prompt(t);
  EXPECT_TRUE(t.wait_for([&] { return t.cursor().visible; })) << "the entry shows its cursor";
  t.send("\x03");
  const std::optional<int> status = t.wait_exit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 130);
  EXPECT_FALSE(t.alternate_screen());
  EXPECT_TRUE(t.cursor().visible);
  EXPECT_NE(modes_of(t).c_lflag & ECHO, 0u);
  // The reason stays on the user's own screen after the program has gone.
  const auto where = t.find("*Break*");
  ASSERT_TRUE(where) << "the normal screen after the end";
  EXPECT_EQ(t.row_text(where->first).find_first_not_of(' ', static_cast<std::size_t>(where->second + 6)),
            std::string::npos);
  expect_users_cursor_style_last(t);
}

bool stopped(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const std::size_t after_name = line.rfind(')');
  return after_name != std::string::npos && line.size() > after_name + 2 && line[after_name + 2] == 'T';
}

// A stop (Ctrl-Z in a shell with job control sends SIGTSTP) gives the
// terminal back, the user's cursor style included, and the picture comes
// back whole when the program goes on.
TEST(TerminalProgram, StopGivesTheTerminalBackAndContinueRedraws) {
  for (const int stop : {SIGTSTP, SIGTTOU}) {
    SCOPED_TRACE(sigabbrev_np(stop));
    PtyTerminal t;
    reach_count_prompt(t);
    ASSERT_TRUE(t.wait_for([&] { return t.cursor().visible; }));
    t.signal(stop);
    ASSERT_TRUE(t.wait_for([&] { return stopped(t.pid()) && !t.alternate_screen(); }));
    EXPECT_TRUE(t.cursor().visible);
    expect_modes_as_found(t);
    expect_users_cursor_style_last(t);
    const std::size_t before = t.bytes_received();
    t.signal(SIGCONT);
    ASSERT_TRUE(t.wait_for([&] { return t.alternate_screen() && t.shows("How many words do you want to do?"); }));
    t.drain_for(0.2);
    EXPECT_NE(t.transcript().find("\x1b[2J", before), std::string::npos) << "the whole picture drawn again";
    EXPECT_EQ(modes_of(t).c_lflag & (ECHO | ICANON), 0u) << "keys one by one again";
    t.send("37");
    EXPECT_TRUE(t.wait_for([&] { return t.shows("How many words do you want to do? (1 - 100): 37"); }))
        << "the entry goes on: " << t.row_text(t.find("How many")->first);
  }
}

// Stopped from outside, where no handler runs: the continue alone redraws.
TEST(TerminalProgram, ContinueAfterSigstopRedrawsThePicture) {
  PtyTerminal t;
  reach_menu(t);
  t.signal(SIGSTOP);
  ASSERT_TRUE(t.wait_for([&] { return stopped(t.pid()); }));
  const std::size_t before = t.bytes_received();
  t.signal(SIGCONT);
  t.drain_for(0.3);
  EXPECT_NE(t.transcript().find("\x1b[2J", before), std::string::npos) << "the whole picture drawn again";
  EXPECT_TRUE(menu_is_up(t));
}

TEST(TerminalProgram, ClosingTheTerminalDuringALineEntryEndsTheProgram) {
  PtyTerminal t;
  reach_count_prompt(t);
  t.send("4");
  t.close_terminal();
  const std::optional<int> status = t.wait_exit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 128 + SIGHUP);
}

TEST(TerminalProgram, WorksInTheCLocale) {
  PtyTerminal t(with_environment({{"TERM", "xterm-256color"}, {"LANG", ""}, {"LC_ALL", ""}, {"LC_CTYPE", ""}}));
  ASSERT_TRUE(t.wait_for([&] { return t.cell(2, 25).glyph == U'╓'; }));
  EXPECT_EQ(t.text(2, 25, 28), "╓──╖");
}

// Under a Latin-1 locale frames and blocks arrive in the terminal's own
// line-drawing set, shifted in as its terminfo entry says, and never as
// UTF-8. The blocks of row 1: xterm's set has none (ASCII '#'), screen's has
// one ('0', a block on the terminal; libvterm knows only the VT100 letters and
// shows the letter). libvterm 0.1.4 misplaces a repeat (REP, which xterm's
// entry has) that ends one column short of the margin, so xterm's menu is
// read from the bytes and screen's, which has no REP, from the cells.
struct NarrowTerminal {
  const char* term;
  const char* shift_in;  // smacs
  char block;            // what a full block arrives as
  bool menu_cells;       // the menu read back cell by cell
};

void PrintTo(const NarrowTerminal& n, std::ostream* os) { *os << n.term; }

class NarrowLocale : public ::testing::TestWithParam<NarrowTerminal> {};

TEST_P(NarrowLocale, GetsTheTerminalsLineDrawingSet) {
  const NarrowTerminal& n = GetParam();
  const std::string locales = private_latin1_locales();
  ASSERT_FALSE(locales.empty()) << "localedef could not make en_US.ISO-8859-1";
  PtyTerminal::Options o = with_environment(
      {{"TERM", n.term}, {"LANG", "en_US.ISO-8859-1"}, {"LC_ALL", ""}, {"LOCPATH", locales}});
  o.utf8 = false;
  PtyTerminal t(o);
  // The first banner's ╓──╖ as single-line corners and a rule.
  ASSERT_TRUE(t.wait_for([&] { return t.cell(2, 25).glyph == U'┌'; })) << t.row_text(2);
  EXPECT_EQ(t.text(2, 25, 28), "┌──┐");
  reach_menu(t);
  if (n.menu_cells) {
    // The menu's double frame in single lines, the bar of blocks above it.
    EXPECT_EQ(t.cell(9, 22).glyph, U'┌');
    EXPECT_EQ(t.cell(9, 59).glyph, U'┐');
    EXPECT_EQ(t.cell(12, 22).glyph, U'│');
    EXPECT_EQ(t.cell(15, 22).glyph, U'└');
    EXPECT_EQ(t.cell(15, 59).glyph, U'┘');
    EXPECT_EQ(t.cell(1, 1).glyph, static_cast<char32_t>(n.block));
    EXPECT_EQ(t.cell(1, 1).background, kBlue);
  }
  const std::string& bytes = t.transcript();
  EXPECT_NE(bytes.find(n.shift_in), std::string::npos);
  EXPECT_NE(bytes.find("lqqk"), std::string::npos);                   // the banner's top
  EXPECT_NE(bytes.find(std::string(2, n.block)), std::string::npos);  // the menu's shadow
  // No UTF-8 at all: box drawing, blocks and shades would start with 0xE2.
  EXPECT_EQ(bytes.find('\xe2'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, NarrowLocale,
    ::testing::Values(NarrowTerminal{"xterm-256color", "\x1b(0", '#', false},
                      NarrowTerminal{"screen-256color", "\x0e", '0', true}),
    [](const auto& param_info) { return std::string(param_info.index == 0 ? "Xterm" : "Screen"); });

// A Latin-1 terminal sends é as the one byte 0xE9: typed at the count
// prompt it is the code page's é (and 0xC4 its Ä), echoed back as those
// Latin-1 bytes; a UTF-8 pair of bytes is two Latin-1 characters the code
// page lacks (Ã and ©), entered as themselves and echoed as their Latin-1
// bytes, never as UTF-8. Read from the bytes: libvterm shows a byte from 0xA0
// up by its low seven bits, not as Latin-1.
TEST(TerminalProgram, TypedTextInALatin1LocaleIsReadInLatin1) {
  const std::string locales = private_latin1_locales();
  ASSERT_FALSE(locales.empty()) << "localedef could not make en_US.ISO-8859-1";
  PtyTerminal::Options o = with_environment(
      {{"TERM", "xterm-256color"}, {"LANG", "en_US.ISO-8859-1"}, {"LC_ALL", ""}, {"LOCPATH", locales}});
  o.utf8 = false;
  PtyTerminal t(o);
  reach_count_prompt(t);
  t.drain_for(0.1);
  const std::size_t mark = t.transcript().size();
  t.send("\xc3\xa9");
  t.drain_for(0.1);
  t.send("\xe9\xc4");
  ASSERT_TRUE(t.wait_for([&] { return t.transcript().find("\xe9\xc4", mark) != std::string::npos; }));
  const std::string echoed = t.transcript().substr(mark);
  for (const char byte : echoed) {
    const auto b = static_cast<unsigned char>(byte);
    EXPECT_TRUE(b < 0x80 || b == 0xe9 || b == 0xc4 || b == 0xc3 || b == 0xa9) << "byte " << int(b) << " echoed";
  }
  EXPECT_NE(echoed.find("\xc3\xa9"), std::string::npos) << "Ã and © echoed in Latin-1";
  const auto prompt = t.find("(1 - 100):");
  ASSERT_TRUE(prompt);
  EXPECT_EQ(t.cursor().column, prompt->second + 15) << "four characters entered after the prompt's space";
}

// Every update leaves the terminal in its own colours and no attributes: it
// ends with the terminal's sgr0 (SGR 0, which gives the default colours
// back too), and nothing after it sets a colour again.
struct UpdateEnd {
  const char* term;
  const char* sgr0;
};

void PrintTo(const UpdateEnd& u, std::ostream* os) { *os << u.term; }

class UpdatesEnd : public ::testing::TestWithParam<UpdateEnd> {};

TEST_P(UpdatesEnd, InTheTerminalsOwnRendition) {
  const UpdateEnd& u = GetParam();
  PtyTerminal t(with_environment({{"TERM", u.term}, {"LANG", "C.UTF-8"}}));
  reach_menu(t);
  ASSERT_TRUE(t.wait_for([&] { return t.cell(10, 30).background == kCyan; }));
  for (int row = 11; row <= 13; ++row) {
    const std::size_t mark = t.transcript().size();
    t.send("\x1b[B");
    ASSERT_TRUE(t.wait_for([&] { return t.cell(row, 30).background == kCyan; }));
    t.drain_for(0.05);
    const std::string update = t.transcript().substr(mark);
    const std::size_t last_reset = update.rfind(u.sgr0);
    ASSERT_NE(last_reset, std::string::npos) << "the update ends with sgr0";
    const std::string after = update.substr(last_reset + std::strlen(u.sgr0));
    EXPECT_EQ(after.find("\x1b[3"), std::string::npos) << "a colour set after the reset";
    EXPECT_EQ(after.find("\x1b[4"), std::string::npos) << "a colour set after the reset";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, UpdatesEnd,
    ::testing::Values(UpdateEnd{"xterm-256color", "\x1b(B\x1b[m"}, UpdateEnd{"screen-256color", "\x1b[m\x0f"}),
    [](const auto& param_info) { return std::string(param_info.index == 0 ? "Xterm" : "Screen"); });

TEST(TerminalProgram, EightColourTerminalGetsTheNearestAnsiColours) {
  PtyTerminal t(with_environment({{"TERM", "xterm"}, {"LANG", "C.UTF-8"}}));
  reach_menu(t);
  const ScreenCell bar = t.cell(1, 1);
  EXPECT_EQ(bar.background, 4);  // ANSI blue
  EXPECT_EQ(bar.foreground, 7);  // white: light grey made bright
  EXPECT_TRUE(bar.bold);
}

TEST(TerminalProgram, ATerminalTypeItCannotDrawOnIsRefusedInOneLine) {
  for (const char* term : {"no-such-terminal", "dumb"}) {
    PtyTerminal t(with_environment({{"TERM", term}, {"LANG", "C.UTF-8"}}));
    const std::optional<int> status = t.wait_exit();
    ASSERT_TRUE(status) << term;
    EXPECT_EQ(*status, 1) << term;
    const auto where = t.find("set TERM to your terminal");
    ASSERT_TRUE(where) << term;
    EXPECT_FALSE(t.alternate_screen());
    EXPECT_EQ(t.row_text(where->first + 1).find_first_not_of(' '), std::string::npos) << "one line";
  }
}

// Runs the program with the given arguments and no terminal at all.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

Outcome run_without_terminal(std::vector<std::string> arguments, const char* standard_output = nullptr) {
  char out_name[] = "/tmp/orthix_out_XXXXXX";
  char err_name[] = "/tmp/orthix_err_XXXXXX";
  const int out_fd = mkstemp(out_name), err_fd = mkstemp(err_name);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (standard_output != nullptr) {
    posix_spawn_file_actions_addopen(&actions, 1, standard_output, O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
  }
  posix_spawn_file_actions_adddup2(&actions, err_fd, 2);
  std::vector<char*> argv;
  std::string program = ORTHIX_BINARY;
  argv.push_back(program.data());
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  Outcome run;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int s = 0;
    waitpid(pid, &s, 0);
    run.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  const auto slurp = [](int fd) {
    std::string text;
    char buffer[4096];
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
  };
  run.out = slurp(out_fd);
  run.err = slurp(err_fd);
  unlink(out_name);
  unlink(err_name);
  return run;
}

TEST(TerminalProgram, RefusesToRunWithoutATerminal) {
  const Outcome run = run_without_terminal({});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("terminal"), std::string::npos);
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

TEST(TerminalProgram, HelpVersionAndUnknownArguments) {
  const Outcome help = run_without_terminal({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: orthix"), std::string::npos);
  EXPECT_NE(help.out.find("Enter"), std::string::npos);
  for (const char* option : {"--words FILE", "--review", "--no-history", "--say", "--dictation", "--voice NAME",
                             "--voices", "--history", "--csv", "--print-words", "F5", "eSpeak NG"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  EXPECT_EQ(help.err, "");

  // The one version: the package's, as its changelog's first line gives it.
  std::ifstream changelog(std::string(ORTHIX_SOURCE_DIR) + "/debian/changelog");
  std::string first_line;
  ASSERT_TRUE(std::getline(changelog, first_line));
  const std::size_t open = first_line.find('(');
  const std::size_t close = first_line.find(')');
  ASSERT_TRUE(open != std::string::npos && close != std::string::npos && open < close) << first_line;
  const std::string package_version = first_line.substr(open + 1, close - open - 1);
  EXPECT_EQ(package_version, "1.2.0");
  const Outcome version = run_without_terminal({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "orthix " + package_version + "\n");

  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--frobnicate"}, {"words.txt"}, {"--help", "x"}}) {
    const Outcome refused = run_without_terminal(bad);
    EXPECT_EQ(refused.status, 2) << bad[0];
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << "one line: " << refused.err;
  }
}

// With no history yet --review and --history say so and end with 0, and
// neither makes a file.
TEST(TerminalProgram, ReviewAndHistoryWithNoHistorySaySoAndMakeNothing) {
  const TemporaryState state;
  const char* saved = std::getenv("XDG_STATE_HOME");
  const std::string before = saved != nullptr ? saved : "";
  state.set_for_this_process();
  const Outcome review = run_without_terminal({"--review"});
  const Outcome history = run_without_terminal({"--history"});
  if (saved != nullptr) {
    setenv("XDG_STATE_HOME", before.c_str(), 1);
  } else {
    unsetenv("XDG_STATE_HOME");
  }
  EXPECT_EQ(review.status, 0);
  EXPECT_EQ(review.out, "Nothing to review: no word has been missed yet.\n");
  EXPECT_EQ(review.err, "");
  EXPECT_EQ(history.status, 0);
  EXPECT_TRUE(history.out.starts_with("No sessions of ")) << history.out;
  EXPECT_TRUE(history.out.ends_with(" yet: every answer of a drill is kept from now on.\n")) << history.out;
  EXPECT_EQ(history.err, "");
  EXPECT_TRUE(std::filesystem::is_empty(state.dir()));
}

// An answer that cannot be written (a full disk) is a failure, said in one
// line on standard error.
TEST(TerminalProgram, AnswersThatCannotBeWrittenExitWithOne) {
  for (const char* argument : {"--help", "--version", "--print-words"}) {
    const Outcome run = run_without_terminal({argument}, "/dev/full");
    EXPECT_EQ(run.status, 1) << argument;
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << argument;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  }
}

}  // namespace
}  // namespace orthix::testing
