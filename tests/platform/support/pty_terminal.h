// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Runs the built orthix in a pseudo-terminal under libvterm, a real terminal
// emulator, and reads the screen back cell by cell as the user would see it:
// glyph, colours, blink, cursor. Waits are for conditions with time limits.
//
//   PtyTerminal t;                                  // 80 x 25, xterm-256color
//   ASSERT_TRUE(t.wait_for_text(" Press Any Key. . . "));
//   t.send("\x1b[B");                               // bytes as a terminal sends them
//   ASSERT_TRUE(t.wait_for([&] { return t.pc_cell(11, 30).background == 37; }));
//   t.signal(SIGTERM);
//   EXPECT_EQ(t.wait_exit(), 128 + SIGTERM);
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace orthix::testing {

// What a terminal cell shows. Colours are xterm-256 indices; -1 is the
// terminal's default colour.
struct ScreenCell {
  char32_t glyph = U' ';
  int foreground = -1;
  int background = -1;
  bool blink = false;
  bool bold = false;
  bool reverse = false;
};

struct CursorState {
  int row = 1;  // 1-based terminal row and column
  int column = 1;
  bool visible = true;
  int shape = 0;  // libvterm's shape: 1 block (also before any is set), 2 underline, 3 bar
  bool blinking = false;
};

class PtyTerminal {
 public:
  struct Options {
    int rows = 25;
    int columns = 80;
    std::vector<std::string> arguments;
    // Variables set (or, with an empty value, removed) for the program.
    std::vector<std::pair<std::string, std::string>> environment = {{"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}};
    std::string program;  // empty: the built orthix
    // The terminal's character set: UTF-8, or (false) one byte a character.
    // libvterm then shows a byte from 0xA0 up by its low seven bits, not as
    // Latin-1: a test of Latin-1 text reads the bytes the program sent.
    bool utf8 = true;
    // Whether the terminal honours the window operation that asks for a
    // size (CSI 8 ; rows ; columns t) by resizing itself, as VTE-based
    // terminals do; libvterm alone ignores it, as xterm does by default.
    bool honours_size_requests = false;
  };

  explicit PtyTerminal(Options options);
  PtyTerminal() : PtyTerminal(Options{}) {}
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // --- talking to the program ---------------------------------------------
  void send(std::string_view bytes);
  // Changes the terminal's size as a window resize does (the program gets
  // SIGWINCH).
  void resize(int rows, int columns);
  void signal(int signal_number);
  // Closes the terminal as when its window goes away (the program gets a
  // hang-up); the screen can no longer be read afterwards.
  void close_terminal();

  // --- waiting ------------------------------------------------------------
  // Reads the program's output until condition holds (true) or the time is
  // up (false).
  bool wait_for(const std::function<bool()>& condition, double timeout_seconds = 5.0);
  // Reads whatever output arrives for the given time.
  void drain_for(double seconds);
  // The exit status (128 + n after signal n) once the program has ended.
  std::optional<int> wait_exit(double timeout_seconds = 5.0);
  bool running();
  // The signal the program died by, once it has ended; 0 when it exited.
  int killed_by() const { return killed_by_; }

  // --- reading the screen (rows and columns from 1) ------------------------
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  ScreenCell cell(int row, int column) const;
  // The glyphs of one row from column `from` to `to`, inclusive, as UTF-8.
  std::string text(int row, int from, int to) const;
  std::string row_text(int row) const { return text(row, 1, columns_); }
  // The first place (row, column) where text appears on one row.
  std::optional<std::pair<int, int>> find(std::string_view utf8) const;
  bool shows(std::string_view utf8) const { return find(utf8).has_value(); }
  CursorState cursor() const;

  // --- reading the PC picture (rows and columns of the PC screen) ----------
  // The program centres its 80 x 25 picture and draws a 40-column cell over
  // two terminal columns; these read a PC cell where it lands, at the given
  // screen width (the glyph is on the cell's first terminal column).
  ScreenCell pc_cell(int row, int column, int width = 80) const;
  std::string pc_text(int row, int from, int to, int width = 80) const;

  // --- waiting for what the user would see ---------------------------------
  bool wait_for_text(std::string_view utf8, double timeout_seconds = 5.0);
  // True once the cell has been seen showing its glyph, then only its
  // background, then its glyph again: it blinks.
  bool blinks(int row, int column, double timeout_seconds = 2.0);
  bool alternate_screen() const { return events_.alternate_screen; }
  int bells() const { return events_.bells; }

  // --- what went over the line ---------------------------------------------
  std::size_t bytes_received() const { return bytes_received_; }
  // Every byte the program has written, for what the screen cannot show
  // (libvterm, unlike xterm, brings the cursor style back with the screen).
  const std::string& transcript() const { return transcript_; }
  pid_t pid() const { return pid_; }
  int master_fd() const { return master_; }

 private:
  // What libvterm reports beside the cells (kept for its callbacks).
 public:
  struct Events {
    bool alternate_screen = false;
    bool cursor_visible = true;
    bool cursor_blink = false;
    int cursor_shape = 0;
    int bells = 0;
  };

 private:
  // Feeds what the program wrote to the emulator; true when anything came.
  bool pump(double max_wait_seconds);
  // Resizes for each size request the program has written since the last look.
  void honour_size_requests();
  void reap(bool block);

  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int master_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
  int killed_by_ = 0;
  int rows_ = 0;
  int columns_ = 0;
  std::size_t bytes_received_ = 0;
  bool output_ended_ = false;
  std::string transcript_;
  bool honours_size_requests_ = false;
  std::size_t requests_read_to_ = 0;  // where in the transcript the next request is looked for
  Events events_;
};

// The cell libvterm shows at a row and column (from 1) of one of its
// screens, as the tests read it.
ScreenCell screen_cell_at(VTermScreen* screen, int row, int column);

// UTF-8 of one character (for comparing glyphs in messages).
std::string utf8(char32_t c);

}  // namespace orthix::testing
