// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The pseudo-terminal harness: forkpty, libvterm, and a poll() loop that
// feeds the program's output to the emulator while a test waits.
#include "tests/platform/support/pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace orthix::testing {
namespace {

// Runs a program in a child process behind a pseudo-terminal and mirrors its output into a
// libvterm screen that tests can question. Output is read only in pump(), which appends the same
// bytes to the transcript and the emulator; the waiting methods call it in short slices, so the
// screen stands still between waits. Emulator callbacks fill events_, which cursor() combines with
// the position libvterm holds. reap() stores the child's end in status_, and from then on nothing
// signals or waits for that pid again.
double seconds_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The default test comes first because libvterm keeps "default" as a flag beside the colour's
// type, so a default colour could otherwise be taken for an indexed or direct one.
int colour_index(const VTermColor& c, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&c) : VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
  return -2;  // a direct colour: never sent by the program
}

}  // namespace

// The lead byte carries the length and the top bits, each later byte six more bits. U+2588 takes
// the three-byte branch: 0xE0 | 2, 0x80 | 0x16, 0x80 | 0x08, giving E2 96 88.
std::string utf8(char32_t c) {
  std::string out;
  const auto v = static_cast<std::uint32_t>(c);
  if (v < 0x80) {
    out += static_cast<char>(v);
  } else if (v < 0x800) {
    out += static_cast<char>(0xC0 | (v >> 6));
    out += static_cast<char>(0x80 | (v & 0x3F));
  } else if (v < 0x10000) {
    out += static_cast<char>(0xE0 | (v >> 12));
    out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (v & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (v >> 18));
    out += static_cast<char>(0x80 | ((v >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (v & 0x3F));
  }
  return out;
}

namespace {

// Both receive the address of events_ as user, which the constructor registers with them.
struct Callbacks {
  static int settermprop(VTermProp prop, VTermValue* value, void* user);
  static int bell(void* user);
};

}  // namespace

PtyTerminal::PtyTerminal(Options options)
    : rows_(options.rows), columns_(options.columns), honours_size_requests_(options.honours_size_requests) {
  vt_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vt_, options.utf8 ? 1 : 0);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_enable_altscreen(screen_, 1);
  // Static because libvterm keeps the pointer to this table instead of copying it, so the table
  // must outlive every emulator.
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks c{};
    c.settermprop = &Callbacks::settermprop;
    c.bell = &Callbacks::bell;
    return c;
  }();
  // Registered before the reset below, so that the cursor properties the reset announces already
  // reach events_.
  vterm_screen_set_callbacks(screen_, &callbacks, &events_);
  vterm_screen_reset(screen_, 1);
  // Answers to the program's queries go back over the line.
  vterm_output_set_callback(
      vt_,
      [](const char* s, size_t len, void* user) {
        // The address of master_ is registered, not its value: the descriptor does not exist until
        // forkpty, and after close_terminal() it is -1, which drops the answer.
        const int fd = *static_cast<int*>(user);
        if (fd >= 0) [[maybe_unused]]
          ssize_t n = ::write(fd, s, len);
      },
      &master_);

  const std::string program = options.program.empty() ? std::string(ORTHIX_BINARY) : options.program;
  std::vector<std::string> argv_text = {program};
  argv_text.insert(argv_text.end(), options.arguments.begin(), options.arguments.end());

  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  // The size goes in with the fork, so the program finds the right one at its first query.
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    for (const auto& [name, value] : options.environment) {
      if (value.empty()) unsetenv(name.c_str());
      else setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> argv;
    // These pointers borrow from argv_text, which must stay unchanged until execv. The list has to
    // end in a null pointer.
    for (std::string& a : argv_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers inherited
    // from the test process; 127 is the shell's status for a command not found.
    _exit(127);
  }
  // Without this, the read loop in pump() would block once the output is used up, and send() would
  // block on a full line instead of pumping.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

// A program still running is killed first, since the waitpid that collects it would otherwise
// block until it ended by itself.
PtyTerminal::~PtyTerminal() {
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    int s = 0;
    waitpid(pid_, &s, 0);
  }
  if (master_ >= 0) ::close(master_);
  vterm_free(vt_);
}

// Runs inside vterm_input_write, so events_ is up to date with the cells whenever pump() returns.
int Callbacks::settermprop(VTermProp prop, VTermValue* value, void* user) {
  auto& e = *static_cast<PtyTerminal::Events*>(user);
  switch (prop) {
    case VTERM_PROP_ALTSCREEN:
      e.alternate_screen = value->boolean != 0;
      break;
    case VTERM_PROP_CURSORVISIBLE:
      e.cursor_visible = value->boolean != 0;
      break;
    case VTERM_PROP_CURSORBLINK:
      e.cursor_blink = value->boolean != 0;
      break;
    case VTERM_PROP_CURSORSHAPE:
      e.cursor_shape = value->number;
      break;
    default:
      break;
  }
  return 1;
}

int Callbacks::bell(void* user) {
  ++static_cast<PtyTerminal::Events*>(user)->bells;
  return 1;
}

// Copes with partial writes by dropping what was taken and going on. An interrupted write is tried
// again; any other error abandons the rest without telling the caller.
void PtyTerminal::send(std::string_view bytes) {
  while (!bytes.empty() && master_ >= 0) {
    const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      pump(0.01);  // the program is not reading yet: keep its output flowing
    } else if (n < 0 && errno != EINTR) {
      return;
    }
  }
}

void PtyTerminal::resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  // The emulator changes before the program is told, so whatever the program redraws on SIGWINCH
  // lands on a grid of the new size.
  vterm_set_size(vt_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtyTerminal::signal(int signal_number) {
  if (pid_ > 0 && !status_) kill(pid_, signal_number);
}

// The -1 is what send(), pump(), the answer callback and the destructor test before touching the
// descriptor. Transcript and child stay as they are.
void PtyTerminal::close_terminal() {
  if (master_ >= 0) ::close(master_);
  master_ = -1;
  output_ended_ = true;
}

// Waits only for the first bytes, then takes all that is ready without waiting further. False
// means nothing came, whether by timeout or because the output has ended.
bool PtyTerminal::pump(double max_wait_seconds) {
  // Sleeping here keeps wait_for() from spinning while it waits for something other than output,
  // such as the program's exit.
  if (master_ < 0 || output_ended_) {
    // Nothing more can arrive; wait for the program's end instead.
    poll(nullptr, 0, static_cast<int>(max_wait_seconds * 1000));
    return false;
  }
  pollfd fd{master_, POLLIN, 0};
  if (poll(&fd, 1, static_cast<int>(max_wait_seconds * 1000)) <= 0) return false;
  char buffer[16384];
  bool got = false;
  for (;;) {
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n > 0) {
      bytes_received_ += static_cast<std::size_t>(n);
      transcript_.append(buffer, static_cast<std::size_t>(n));
      vterm_input_write(vt_, buffer, static_cast<std::size_t>(n));
      got = true;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) break;
    output_ended_ = true;  // EIO: every copy of the terminal's other end is closed
    break;
  }
  // Done after the whole batch has reached the emulator, so output that follows a request in the
  // same batch is still drawn at the old size.
  if (honours_size_requests_) honour_size_requests();
  return got;
}

void PtyTerminal::honour_size_requests() {
  static constexpr std::string_view kRequest = "\x1b[8;";
  for (;;) {
    const std::size_t at = transcript_.find(kRequest, requests_read_to_);
    if (at == std::string::npos) {
      // A request may be cut off at the end: looked for again from there.
      requests_read_to_ = transcript_.size() >= kRequest.size() ? transcript_.size() - kRequest.size() + 1 : 0;
      return;
    }
    std::size_t i = at + kRequest.size();
    // Gives -1 when no digit is there. It stops once the value reaches 10000, which rules out
    // overflow: 12345678 yields 12345, and the digit left over then fails the separator or
    // final-letter check.
    const auto number = [&]() {
      int n = -1;
      while (i < transcript_.size() && transcript_[i] >= '0' && transcript_[i] <= '9' && n < 10000)
        n = std::max(n, 0) * 10 + (transcript_[i++] - '0');
      return n;
    };
    const int rows = number();
    const bool separated = i < transcript_.size() && transcript_[i] == ';';
    if (separated) ++i;
    const int columns = separated ? number() : -1;
    // After "ESC[8;25;8" the rest may still be "0t", so 8 must not be taken for the width. The
    // next look starts over at the escape.
    if (i >= transcript_.size()) {
      requests_read_to_ = at;  // not all here yet
      return;
    }
    // Moved on before resizing, so no request is honoured twice.
    requests_read_to_ = i;
    if (transcript_[i] == 't' && rows > 0 && columns > 0) resize(rows, columns);
  }
}

bool PtyTerminal::wait_for(const std::function<bool()>& condition, double timeout_seconds) {
  const double deadline = seconds_now() + timeout_seconds;
  for (;;) {
    // Tested before the clock, so a limit of zero still gets one look, and output from the last
    // pump() is still judged.
    if (condition()) return true;
    const double left = deadline - seconds_now();
    if (left <= 0) return false;
    pump(std::min(left, 0.02));
  }
}

void PtyTerminal::drain_for(double seconds) {
  const double deadline = seconds_now() + seconds;
  for (double left = seconds; left > 0; left = deadline - seconds_now()) pump(std::min(left, 0.02));
}

void PtyTerminal::reap(bool block) {
  // waitpid reports a child's end only once, so the stored status has to answer from then on.
  if (pid_ <= 0 || status_) return;
  int s = 0;
  if (waitpid(pid_, &s, block ? 0 : WNOHANG) == pid_) {
    // SIGTERM, 15, gives 143. A program that itself exits with 143 looks the same here, but leaves
    // killed_by_ at 0.
    if (WIFEXITED(s)) status_ = WEXITSTATUS(s);
    else if (WIFSIGNALED(s)) status_ = 128 + (killed_by_ = WTERMSIG(s));
  }
}

bool PtyTerminal::running() {
  reap(false);
  return !status_;
}

// Output keeps being read during the wait, so a program blocked on a full line can go on to its
// end. Empty means the time ran out and the program is still running.
std::optional<int> PtyTerminal::wait_exit(double timeout_seconds) {
  wait_for([&] { return !running(); }, timeout_seconds);
  // What was written before the end: all of it is readable until the end of
  // output shows.
  if (status_) {
    // Stops at the end of output, or after 0.1 seconds of silence if another process still holds
    // the terminal open.
    while (!output_ended_ && master_ >= 0 && pump(0.1)) {
    }
  }
  return status_;
}

ScreenCell screen_cell_at(VTermScreen* screen, int row, int column) {
  VTermScreenCell c{};
  vterm_screen_get_cell(screen, VTermPos{row - 1, column - 1}, &c);
  ScreenCell out;
  // A cell never written holds 0 and is read as a space, so tests cannot tell it from a written
  // one.
  out.glyph = c.chars[0] == 0 ? U' ' : static_cast<char32_t>(c.chars[0]);
  out.foreground = colour_index(c.fg, true);
  out.background = colour_index(c.bg, false);
  out.blink = c.attrs.blink != 0;
  out.bold = c.attrs.bold != 0;
  out.reverse = c.attrs.reverse != 0;
  return out;
}

ScreenCell PtyTerminal::cell(int row, int column) const { return screen_cell_at(screen_, row, column); }

std::string PtyTerminal::text(int row, int from, int to) const {
  std::string s;
  for (int c = from; c <= to; ++c) s += utf8(cell(row, c).glyph);
  return s;
}

std::optional<std::pair<int, int>> PtyTerminal::find(std::string_view wanted) const {
  for (int r = 1; r <= rows_; ++r) {
    // Byte offsets of each column's glyph, to turn a match into a column.
    std::string line;
    std::vector<std::size_t> starts;
    for (int c = 1; c <= columns_; ++c) {
      starts.push_back(line.size());
      line += utf8(cell(r, c).glyph);
    }
    const std::size_t at = line.find(wanted);
    if (at == std::string::npos) continue;
    // Glyphs differ in byte length: in "█OK" the columns start at bytes 0, 3 and 4, so "OK" found
    // at byte 3 is column 2.
    for (std::size_t c = 0; c < starts.size(); ++c) {
      if (starts[c] == at) return std::make_pair(r, static_cast<int>(c) + 1);
    }
  }
  return std::nullopt;
}

ScreenCell PtyTerminal::pc_cell(int row, int column, int width) const {
  // On 31 rows by 100 columns the margins are 3 and 10, so PC cell 1,1 is read at 4,11. At width
  // 40, column 5 lies 9 columns in.
  const int top = (rows_ - 25) / 2, left = (columns_ - 80) / 2;
  const int x = width == 40 ? 2 * column - 1 : column;
  return cell(top + row, left + x);
}

std::string PtyTerminal::pc_text(int row, int from, int to, int width) const {
  std::string s;
  for (int c = from; c <= to; ++c) s += utf8(pc_cell(row, c, width).glyph);
  return s;
}

bool PtyTerminal::wait_for_text(std::string_view wanted, double timeout_seconds) {
  return wait_for([&] { return shows(wanted); }, timeout_seconds);
}

bool PtyTerminal::blinks(int row, int column, double timeout_seconds) {
  const double deadline = seconds_now() + timeout_seconds;
  // The three waits share one deadline. Clamped to zero, a late wait still makes its single check.
  const auto left = [&] { return std::max(0.0, deadline - seconds_now()); };
  char32_t glyph = U' ';
  // Keeps the glyph it saw, because the last wait must find that same one again.
  const bool on = wait_for([&] { return (glyph = cell(row, column).glyph) != U' '; }, left());
  return on && wait_for([&] { return cell(row, column).glyph == U' '; }, left()) &&
         wait_for([&] { return cell(row, column).glyph == glyph; }, left());
}

CursorState PtyTerminal::cursor() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return CursorState{pos.row + 1, pos.col + 1, events_.cursor_visible, events_.cursor_shape, events_.cursor_blink};
}

}  // namespace orthix::testing
