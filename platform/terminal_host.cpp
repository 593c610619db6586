// The terminal host on ncursesw: frames are composed from the picture and
// only the cells that changed are handed to curses, whose update sends the
// fewest bytes it can. Keys are read from the terminal with poll() and decoded
// here, so the Esc delay, resizes and signals are all under one wait.
#include "platform/terminal_host.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "console/program_exit.h"
#include "platform/key_decoder.h"
#include "platform/pc_palette.h"
#include "platform/terminal_frame.h"
#include "platform/terminal_type.h"


namespace orthix {
namespace {

constexpr std::array<int, 5> kSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH};

sigset_t host_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kSignals) sigaddset(&set, s);
  return set;
}

// Set by the handlers, read by the host after its wait: the first signal
// asking the program to end, and whether the terminal's size changed.
volatile std::sig_atomic_t g_end_signal = 0;
volatile std::sig_atomic_t g_resized = 0;

extern "C" void note_signal(int signal_number) {
  if (signal_number == SIGWINCH) {
    g_resized = 1;
  } else if (g_end_signal == 0) {
    g_end_signal = signal_number;
  }
}

// ncursesw needs a UTF-8 character type to draw the glyphs; where the user's
// locale has none (LANG unset, C, POSIX) the terminal is taken as UTF-8.
void choose_utf8_locale() {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0) return;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr) return;
  }
}

// The key names of terminfo and the PC keys they stand for; the Ctrl forms
// (kLFT5 ...) are extended names whose numbers differ between entries, so
// they are looked up by name.
struct NamedKey {
  const char* name;
  KeyPress key;
};
// clang-format off
constexpr std::array<NamedKey, 29> kNamedKeys = {{
    {"kcuu1", KeyPress::special(scan::up)},         {"kcud1", KeyPress::special(scan::down)},
    {"kcub1", KeyPress::special(scan::left)},       {"kcuf1", KeyPress::special(scan::right)},
    {"khome", KeyPress::special(scan::home)},       {"kend", KeyPress::special(scan::end)},
    {"kpp", KeyPress::special(scan::page_up)},      {"knp", KeyPress::special(scan::page_down)},
    {"kich1", KeyPress::special(scan::insert)},     {"kdch1", KeyPress::special(scan::del)},
    {"kcbt", KeyPress::special(scan::shift_tab)},   {"kf1", KeyPress::special(scan::f1)},
    {"kf2", KeyPress::special(scan::f1 + 1)},       {"kf3", KeyPress::special(scan::f1 + 2)},
    {"kf4", KeyPress::special(scan::f1 + 3)},       {"kf5", KeyPress::special(scan::f1 + 4)},
    {"kf6", KeyPress::special(scan::f1 + 5)},       {"kf7", KeyPress::special(scan::f1 + 6)},
    {"kf8", KeyPress::special(scan::f1 + 7)},       {"kf9", KeyPress::special(scan::f1 + 8)},
    {"kf10", KeyPress::special(scan::f10)},         {"kf11", KeyPress::special(scan::f11)},
    {"kf12", KeyPress::special(scan::f12)},         {"kLFT5", KeyPress::special(scan::ctrl_left)},
    {"kRIT5", KeyPress::special(scan::ctrl_right)}, {"kEND5", KeyPress::special(scan::ctrl_end)},
    {"kHOM5", KeyPress::special(scan::ctrl_home)},  {"kPRV5", KeyPress::special(scan::ctrl_page_up)},
    {"kNXT5", KeyPress::special(scan::ctrl_page_down)},
}};
// clang-format on

const char* capability(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return nullptr;
  return s;
}

// The terminal's cursor style (DECSCUSR numbers) for a PC cursor shape: a
// block when it covers the cell, an underline for the bottom lines, a bar
// for the half-cell insert cursor. The PC cursor blinks, so these do too.
int cursor_style(CursorShape shape) {
  if (shape.start <= 2 && shape.stop >= 6) return 1;
  if (shape.start >= 6) return 3;
  return 5;
}

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone: nothing more to say to it
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

struct TerminalHost::Impl {
  SCREEN* screen = nullptr;
  termios saved_modes{};
  bool have_saved_modes = false;
  bool restored = false;
  sigset_t wait_mask{};  // the signal mask while waiting: the host's signals let through

  // --- the picture ---
  Page page{};
  Picture picture{};
  bool have_picture = false;
  TerminalFrame shown;  // what stdscr holds
  bool blinking = false;  // the picture has blinking cells
  bool blink_on = true;
  int rows = 0;
  int columns = 0;
  int shown_cursor_style = 0;  // 0: the terminal's own
  int shown_cursor_visibility = -1;
  const char* set_cursor_style = nullptr;
  const char* reset_cursor_style = nullptr;

  // --- colours ---
  enum class Colours { none, eight, sixteen, xterm256 } colours = Colours::none;
  std::map<std::pair<int, int>, short> pairs;
  short next_pair = 1;
  std::array<int, 16> terminal_colour{};  // the terminal's colour number for each PC colour

  // --- keys ---
  KeyDecoder decoder;
  std::string pending;  // bytes not yet decoded
  double last_byte_at = 0;
  std::deque<KeyPress> keys;

  std::chrono::steady_clock::time_point epoch = std::chrono::steady_clock::now();

  // Also when the host's construction fails half-way.
  ~Impl() { restore(); }

  double now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch).count();
  }

  void open() {
    if (const std::optional<std::string> problem = terminal_type_problem()) throw std::runtime_error(*problem);
    have_saved_modes = tcgetattr(STDIN_FILENO, &saved_modes) == 0;
    choose_utf8_locale();
    screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) throw std::runtime_error("the terminal cannot be set up");
    set_term(screen);
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    meta(stdscr, TRUE);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    curs_set(0);
    shown_cursor_visibility = 0;

    if (has_colors() && start_color() == OK) {
      if (COLORS >= 256) colours = Colours::xterm256;
      else if (COLORS >= 16) colours = Colours::sixteen;
      else if (COLORS >= 8) colours = Colours::eight;
    }
    for (int pc = 0; pc < 16; ++pc) {
      terminal_colour[static_cast<std::size_t>(pc)] = colours == Colours::xterm256 ? xterm256_index(pc) : ansi16_index(pc);
    }
    set_cursor_style = capability("Ss");
    reset_cursor_style = capability("Se");
    for (const NamedKey& k : kNamedKeys) {
      const char* s = capability(k.name);
      if (s != nullptr && s[0] == '\x1b' && s[1] != '\0') decoder.define(s, k.key);
    }

    pthread_sigmask(SIG_SETMASK, nullptr, &wait_mask);
    for (int sig : kSignals) sigdelset(&wait_mask, sig);
    measure();
  }

  void restore() {
    if (restored || screen == nullptr) return;
    restored = true;
    if (shown_cursor_style != 0) {
      const char* reset = reset_cursor_style != nullptr
                              ? reset_cursor_style
                              : (set_cursor_style != nullptr ? tiparm(set_cursor_style, 0) : nullptr);
      if (reset != nullptr) write_all(STDOUT_FILENO, reset);
    }
    curs_set(1);
    endwin();
    delscreen(screen);
    screen = nullptr;
    if (have_saved_modes) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_modes);
  }

  // --- size ---------------------------------------------------------------

  void measure() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      if (size.ws_row != LINES || size.ws_col != COLS) resizeterm(size.ws_row, size.ws_col);
    }
    rows = LINES;
    columns = COLS;
  }

  void resized() {
    measure();
    shown = TerminalFrame{};
    clearok(curscr, TRUE);  // the terminal may have moved or dropped what it showed
    render();
  }

  // --- signals ------------------------------------------------------------

  // Acts on the signals that have arrived; a request to end throws.
  void take_signals() {
    if (g_end_signal != 0) throw ProgramExit{128 + g_end_signal};
    if (g_resized != 0) {
      g_resized = 0;
      resized();
    }
  }

  // --- drawing ------------------------------------------------------------

  short pair_for(int fg, int bg) {
    const auto key = std::make_pair(fg, bg);
    if (const auto it = pairs.find(key); it != pairs.end()) return it->second;
    if (next_pair >= COLOR_PAIRS || next_pair == SHRT_MAX) return 0;
    const short pair = next_pair++;
    init_pair(pair, static_cast<short>(fg), static_cast<short>(bg));
    pairs.emplace(key, pair);
    return pair;
  }

  void put(int row, int column, const TerminalCell& cell) {
    attr_t attributes = A_NORMAL;
    short pair = 0;
    const int fg = terminal_colour[static_cast<std::size_t>(cell.foreground & 15)];
    const int bg = terminal_colour[static_cast<std::size_t>(cell.background & 7)];
    switch (colours) {
      case Colours::xterm256:
      case Colours::sixteen:
        pair = pair_for(fg, bg);
        break;
      case Colours::eight:
        // Eight colours: the light PC colours are the bold ones, as on the
        // Linux console.
        if (fg >= 8) attributes |= A_BOLD;
        pair = pair_for(fg & 7, bg & 7);
        break;
      case Colours::none:
        if (cell.background != 0) attributes |= A_REVERSE;
        if (cell.foreground >= 8) attributes |= A_BOLD;
        break;
    }
    const wchar_t text[2] = {static_cast<wchar_t>(cell.glyph), L'\0'};
    cchar_t c{};
    setcchar(&c, text, attributes, pair, nullptr);
    mvwadd_wch(stdscr, row, column, &c);  // the last cell of the screen reports an error but is drawn
  }

  void render() {
    if (!have_picture) return;
    TerminalFrame frame = compose_frame(picture, rows, columns, blink_on);
    const bool whole = shown.rows != frame.rows || shown.columns != frame.columns;
    for (int r = 0; r < frame.rows; ++r) {
      for (int c = 0; c < frame.columns; ++c) {
        if (whole || !(frame.at(r, c) == shown.at(r, c))) put(r, c, frame.at(r, c));
      }
    }
    const int visibility = frame.cursor_visible ? 1 : 0;
    if (visibility != shown_cursor_visibility) {
      curs_set(visibility);
      shown_cursor_visibility = visibility;
    }
    if (frame.cursor_visible) wmove(stdscr, frame.cursor_row, frame.cursor_column);
    wnoutrefresh(stdscr);
    doupdate();
    if (frame.cursor_visible && set_cursor_style != nullptr) {
      const int style = cursor_style(frame.cursor_shape);
      if (style != shown_cursor_style) {
        write_all(STDOUT_FILENO, tiparm(set_cursor_style, style));
        shown_cursor_style = style;
      }
    }
    shown = std::move(frame);
  }

  bool blink_phase(double t) const { return static_cast<long long>(std::floor(t / kBlinkHalfPeriod)) % 2 == 0; }

  void present(const Picture& p) {
    const bool same = have_picture && p.width == picture.width && p.cursor_row == picture.cursor_row &&
                      p.cursor_column == picture.cursor_column && p.cursor_visible == picture.cursor_visible &&
                      p.cursor_shape == picture.cursor_shape &&
                      std::memcmp(p.page->cells.data(), page.cells.data(), sizeof page.cells) == 0;
    const bool phase = blink_phase(now());
    if (same && phase == blink_on) return;
    if (!same) {
      page = *p.page;
      picture = p;
      picture.page = &page;
      have_picture = true;
      blinking = has_blinking_cells(picture);
    }
    blink_on = phase;
    render();
  }

  // Next moment the blinking cells change phase, or infinity.
  double next_blink(double t) const {
    if (!blinking) return kForever;
    return (std::floor(t / kBlinkHalfPeriod) + 1) * kBlinkHalfPeriod;
  }

  // --- keys ---------------------------------------------------------------

  void decode(bool paused) {
    while (!pending.empty()) {
      const DecodedKey d = decoder.decode(pending, paused);
      if (d.status == DecodedKey::Status::partial) return;
      if (d.status == DecodedKey::Status::complete) keys.push_back(d.key);
      pending.erase(0, d.length);
    }
  }

  // Reads what the terminal has sent; end of input or an error means the
  // terminal has gone, which ends the program as a hang-up does.
  void read_terminal() {
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) throw ProgramExit{128 + SIGHUP};
    pending.append(buffer, static_cast<std::size_t>(n));
    last_byte_at = now();
    decode(false);
  }

  std::optional<KeyPress> read_key(double deadline) {
    bool looked = false;
    for (;;) {
      if (!keys.empty()) {
        const KeyPress k = keys.front();
        keys.pop_front();
        return k;
      }
      double t = now();
      if (!pending.empty() && t >= last_byte_at + kEscapeDelay) {
        decode(true);
        continue;
      }
      if (blinking && blink_phase(t) != blink_on) {
        blink_on = !blink_on;
        render();
      }
      if (looked && t >= deadline) return std::nullopt;

      double wake = deadline;
      if (!pending.empty()) wake = std::min(wake, last_byte_at + kEscapeDelay);
      wake = std::min(wake, next_blink(t));
      const double wait = std::max(0.0, wake - t);
      timespec timeout{};
      if (std::isfinite(wait)) {
        timeout.tv_sec = static_cast<time_t>(wait);
        timeout.tv_nsec = static_cast<long>((wait - static_cast<double>(timeout.tv_sec)) * 1e9);
      }
      // The host's signals are blocked except during this wait, so each one
      // ends it and is acted on at once.
      pollfd terminal{STDIN_FILENO, POLLIN, 0};
      const int ready = ppoll(&terminal, 1, std::isfinite(wait) ? &timeout : nullptr, &wait_mask);
      looked = true;
      if (ready < 0) {
        if (errno != EINTR) throw ProgramExit{128 + SIGHUP};
        take_signals();
        continue;
      }
      if (terminal.revents != 0) read_terminal();
    }
  }
};

void TerminalHost::take_signals() {
  struct sigaction action {};
  action.sa_handler = note_signal;
  sigemptyset(&action.sa_mask);
  for (int sig : kSignals) sigaction(sig, &action, nullptr);
  const sigset_t set = host_signal_set();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

TerminalHost::TerminalHost(Speaker& speaker, Printer& printer)
    : impl_(std::make_unique<Impl>()), speaker_(speaker), printer_(printer) {
  impl_->open();
}

TerminalHost::~TerminalHost() { restore(); }

void TerminalHost::restore() { impl_->restore(); }

void TerminalHost::present(const Picture& picture) { impl_->present(picture); }

std::optional<KeyPress> TerminalHost::read_key(double deadline) { return impl_->read_key(deadline); }

double TerminalHost::now() { return impl_->now(); }

TimeOfDay TerminalHost::time_of_day() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ts.tv_nsec / 10'000'000)};
}

void TerminalHost::start_tone(int frequency, double seconds) { speaker_.start_tone(frequency, seconds); }

void TerminalHost::silence() { speaker_.silence(); }

void TerminalHost::ring_bell() {
  if (impl_->screen != nullptr && !impl_->restored) beep();
}

int TerminalHost::printer_status() { return printer_.status(); }

void TerminalHost::printer_send(std::string_view bytes) { printer_.send(bytes); }

void TerminalHost::printer_finish() { printer_.finish(); }

}  // namespace orthix
