// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The terminal session on ncursesw: curses keeps what the terminal shows and
// sends the fewest bytes it can for the cells painted since the last update;
// its output is gathered so that each update goes out in one write.
#include "platform/terminal/curses_session.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "console/cp437_table.h"
#include "console/text_units.h"
#include "console/utf8.h"
#include "platform/terminal/fatal_signal_restore.h"
#include "platform/terminal/gathered_output.h"
#include "platform/terminal/locale_charset.h"

namespace orthix {

// The terminal type's check, at the end of this file (see there).
static std::optional<std::string> terminal_type_problem();
namespace {

// A letter with marks Unicode has no one letter for, as curses takes one
// cell of it: the letter, then its marks (as many as a cell holds); '?' for
// one that would not keep to its one column.
void letter_and_marks(TextUnit unit, std::array<wchar_t, CCHARW_MAX + 1>& text) {
  text.fill(L'\0');
  std::size_t n = 0;
  const std::string letter = beyond_text(unit);
  for (std::string_view rest = letter; !rest.empty() && n < CCHARW_MAX;) {
    const Utf8Sequence s = decode_utf8(rest);
    if (s.status != Utf8Sequence::Status::complete) break;
    text[n++] = static_cast<wchar_t>(s.character);
    rest.remove_prefix(s.length);
  }
  bool fits = n > 0 && wcwidth(text[0]) == 1;
  for (std::size_t i = 1; i < n; ++i) fits = fits && wcwidth(text[i]) == 0;
  if (!fits) {
    text.fill(L'\0');
    text[0] = L'?';
  }
}

// Whether tigetstr's answer is a string: it answers (char*)-1 for a name that
// is no string capability, a marker compared against, never followed.
bool is_string(const char* s) {
  return s != nullptr &&
         s != reinterpret_cast<const char*>(-1);  // NOLINT(performance-no-int-to-ptr): terminfo's marker
}

const char* terminfo_string(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  return is_string(s) ? s : nullptr;
}

// Every update ends by going back to pair 0 (the terminal's own colours,
// op) and to no attributes (sgr0); while every cell has a pair of its own
// (1-128), sgr0 always follows op there. Where sgr0 is SGR 0, which also
// gives back the default colours (ECMA-48), and op is their SGR 39 and 49,
// op adds nothing: the terminal's description held by curses is given an
// empty op, 8 bytes less at the end of every update.
void drop_colour_reset_before_sgr0() {
  char* op = tigetstr(const_cast<char*>("op"));
  const char* sgr0 = terminfo_string("sgr0");
  if (!is_string(op) || sgr0 == nullptr) return;
  const std::string_view reset(sgr0);
  const bool sgr0_is_sgr_0 = reset.find("\x1b[m") != std::string_view::npos ||
                             reset.find("\x1b[0m") != std::string_view::npos;
  if (sgr0_is_sgr_0 && std::string_view(op) == "\x1b[39;49m") op[0] = '\0';
}

// The terminal's cursor style (DECSCUSR numbers) for a PC cursor shape: a
// block when it covers the cell, an underline for the bottom lines, a bar
// for the half-cell insert cursor. The PC cursor blinks, so these do too.
int cursor_style(CursorShape shape) {
  if (shape.start <= 2 && shape.stop >= 6) return 1;
  if (shape.start >= 6) return 3;
  return 5;
}

// The colours curses can give the cells.
ColourDepth start_colours() {
  if (!has_colors() || start_color() != OK) return ColourDepth::none;
  ColourDepth depth = ColourDepth::none;
  if (COLORS >= 256) depth = ColourDepth::xterm256;
  else if (COLORS >= 16) depth = ColourDepth::sixteen;
  else if (COLORS >= 8) depth = ColourDepth::eight;
  // Every cell is drawn in a pair of its own, so pair 0 is only what an
  // update ends with: the terminal's own colours make that end short. Only
  // where pairs cannot run out (16 x 8 PC colour pairs and more).
  if (COLOR_PAIRS > 16 * 8 && depth != ColourDepth::eight) {
    use_default_colors();
    drop_colour_reset_before_sgr0();
  }
  return depth;
}

// Some terminals (libvterm among them) keep the cursor's visibility with
// the position a save-cursor stores, and leaving the alternate screen
// restores it: a save made while the cursor was hidden would hide it on
// the user's screen. The cursor is shown once more after that.
std::string cursor_shown_again() {
  const char* s = terminfo_string("cnorm");
  return s != nullptr ? s : "";
}

}  // namespace

struct CursesSession::State {
  SCREEN* screen = nullptr;
  GatheredOutput output;
  termios saved_modes{};
  bool have_saved_modes = false;
  bool restored = false;
  bool narrow_charset = false;  // the locale's character set is not UTF-8 (see choose_terminal_locale)

  TerminalColours colours;
  CharacterReach reach;
  std::map<std::pair<int, int>, short> pairs;
  short next_pair = 1;

  int shown_cursor_style = 0;  // 0: the terminal's own
  int shown_cursor_visibility = -1;
  const char* set_cursor_style = nullptr;
  std::string user_cursor_style;  // the bytes that give the user's cursor style back

  bool is_open() const { return screen != nullptr && !restored; }

  void open() {
    if (const std::optional<std::string> problem = terminal_type_problem()) throw std::runtime_error(*problem);
    have_saved_modes = tcgetattr(STDIN_FILENO, &saved_modes) == 0;
    narrow_charset = choose_terminal_locale();
    FILE* stream = output.open();
    screen = newterm(nullptr, stream != nullptr ? stream : stdout, stdin);
    if (screen == nullptr) throw std::runtime_error("the terminal cannot be set up");
    set_term(screen);
    take_modes();
    colours = TerminalColours::of_depth(start_colours());
    reach.narrow = narrow_charset;
    reach.locale_writes = locale_writes;
    reach.line_drawing_has = [](char letter) {
      return (acs_map[static_cast<unsigned char>(letter)] & A_ALTCHARSET) != 0;
    };
    set_cursor_style = terminfo_string("Ss");
    // The user's own cursor style: DECSCUSR 0 where the terminal takes the
    // style capability; Se only where it has no Ss (Se is often a fixed
    // steady block, not the user's choice).
    if (set_cursor_style != nullptr) {
      user_cursor_style = tiparm(set_cursor_style, 0);
    } else if (const char* se = terminfo_string("Se")) {
      user_cursor_style = se;
    }
    arm_crash_restore(have_saved_modes ? &saved_modes : nullptr, crash_reset());
    // The terminal's modes are set: from here on each update is gathered.
    output.gather();
  }

  // Raw keys without echo, the cursor hidden.
  void take_modes() {
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    meta(stdscr, TRUE);
    // The input is read and its bursts handled by the host: curses need not
    // look for typed keys (and flush what it has so far) in every update.
    typeahead(-1);
    leaveok(stdscr, TRUE);  // while the cursor is hidden (see send_update)
    scrollok(stdscr, FALSE);
    curs_set(0);
    shown_cursor_visibility = 0;
  }

  // What a crash writes to give the terminal back: ordinary attributes, the
  // cursor visible in the user's style, the normal screen.
  std::string crash_reset() const {
    std::string reset;
    for (const char* name : {"sgr0", "cnorm"}) {
      if (const char* s = terminfo_string(name)) reset += s;
    }
    reset += user_cursor_style;
    if (const char* s = terminfo_string("rmcup")) reset += s;
    reset += cursor_shown_again();
    return reset;
  }

  void give_back_cursor_style() {
    if (shown_cursor_style != 0 && !user_cursor_style.empty()) output.write(user_cursor_style);
    shown_cursor_style = 0;
  }

  // The terminal's output as the user had it; its modes are given back by
  // the caller, after curses has let it go.
  void give_back() {
    disarm_crash_restore();
    // The terminal's modes are set through curses' stream: it must be the
    // terminal again.
    output.pass_through();
    give_back_cursor_style();
    curs_set(1);
    endwin();
    output.write(cursor_shown_again());
  }

  void give_back_modes() const {
    if (have_saved_modes) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_modes);
  }

  void restore() {
    if (restored || screen == nullptr) return;
    restored = true;
    give_back();
    delscreen(screen);
    screen = nullptr;
    output.close();
    give_back_modes();
  }

  // For a stop: the terminal as the user had it until the program goes on.
  void suspend() {
    if (restored || screen == nullptr || isendwin()) return;
    give_back();
    give_back_modes();
  }

  // Going on after a stop (or any continue): the program's modes again.
  bool resume() {
    if (restored || screen == nullptr) return false;
    arm_crash_restore(have_saved_modes ? &saved_modes : nullptr, crash_reset());
    output.pass_through();
    reset_prog_mode();
    shown_cursor_visibility = -1;
    return true;
  }

  static Size measure() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      if (size.ws_row != LINES || size.ws_col != COLS) resizeterm(size.ws_row, size.ws_col);
    }
    return Size{LINES, COLS};
  }

  short pair_for(int fg, int bg) {
    const auto key = std::make_pair(fg, bg);
    if (const auto it = pairs.find(key); it != pairs.end()) return it->second;
    if (next_pair >= COLOR_PAIRS || next_pair == SHRT_MAX) return 0;
    const short pair = next_pair++;
    init_pair(pair, static_cast<short>(fg), static_cast<short>(bg));
    pairs.emplace(key, pair);
    return pair;
  }

  void paint(int row, int column, const PaintedCell& cell) {
    attr_t attributes = A_NORMAL;
    if (cell.bold) attributes |= A_BOLD;
    if (cell.reverse) attributes |= A_REVERSE;
    if (cell.line_drawing) attributes |= A_ALTCHARSET;
    const short pair = cell.coloured ? pair_for(cell.foreground, cell.background) : short{0};
    std::array<wchar_t, CCHARW_MAX + 1> text{static_cast<wchar_t>(cell.glyph), L'\0'};
    if (cell.glyph >= kUnitGlyphs) {
      letter_and_marks(static_cast<TextUnit>(cell.glyph - kUnitGlyphs), text);
    } else if (!cp437_code_for(cell.glyph) && cell.glyph > U'~' && wcwidth(static_cast<wchar_t>(cell.glyph)) != 1) {
      text[0] = L'?';  // a typed character that would not keep to its one column
    }
    cchar_t c{};
    setcchar(&c, text.data(), attributes, pair, nullptr);
    mvwadd_wch(stdscr, row, column, &c);  // the last cell of the screen reports an error but is drawn
  }

  void send_update(const TerminalFrame& frame) {
    // The first update after a stop sets the terminal's modes and reads its
    // size through curses' stream, which passes through to the terminal
    // until then; the updates after it are gathered again.
    const bool resuming = isendwin();
    const int visibility = frame.cursor_visible ? 1 : 0;
    if (visibility != shown_cursor_visibility) {
      curs_set(visibility);
      // A hidden cursor is left wherever the drawing ends: no move after
      // each update to a place no one sees.
      leaveok(stdscr, frame.cursor_visible ? FALSE : TRUE);
      shown_cursor_visibility = visibility;
    }
    if (frame.cursor_visible) wmove(stdscr, frame.cursor_row, frame.cursor_column);
    wnoutrefresh(stdscr);
    doupdate();
    if (frame.cursor_visible && set_cursor_style != nullptr) {
      const int style = cursor_style(frame.cursor_shape);
      if (style != shown_cursor_style) {
        output.write(tiparm(set_cursor_style, style));
        shown_cursor_style = style;
      }
    }
    output.send();
    if (resuming) output.gather();
  }

  void ring_bell() {
    if (!is_open()) return;
    beep();
    output.send();
  }
};

CursesSession::CursesSession() : state_(std::make_unique<State>()) {}

CursesSession::~CursesSession() { restore(); }

void CursesSession::open() { state_->open(); }

void CursesSession::restore() { state_->restore(); }

void CursesSession::suspend() { state_->suspend(); }

bool CursesSession::resume() { return state_->resume(); }

const char* CursesSession::capability(const char* name) const {
  return state_->is_open() ? terminfo_string(name) : nullptr;
}

bool CursesSession::in_locale_set() const { return state_->narrow_charset; }

const TerminalColours& CursesSession::colours() const { return state_->colours; }

const CharacterReach& CursesSession::reach() const { return state_->reach; }

CursesSession::Size CursesSession::measure() {
  if (!state_->is_open()) return Size{};
  return State::measure();
}

void CursesSession::forget_shown() {
  if (state_->is_open()) clearok(curscr, TRUE);
}

void CursesSession::paint(int row, int column, const PaintedCell& cell) { state_->paint(row, column, cell); }

void CursesSession::send_update(const TerminalFrame& frame) { state_->send_update(frame); }

void CursesSession::ring_bell() { state_->ring_bell(); }

}  // namespace orthix

// terminfo's own header comes last: its capability macros (lines, columns
// ...) would stand in for names used above.
#include <term.h>

namespace orthix {

// Reads the terminal's description and lets it go again, so a type that
// cannot be used is refused before the terminal is touched: it must be known
// to terminfo and able to place the cursor. Empty when it can be drawn on;
// otherwise the one-line reason, naming the type.
static std::optional<std::string> terminal_type_problem() {
  const char* term = std::getenv("TERM");
  const std::string type = term != nullptr && *term != '\0' ? std::string("'") + term + "'" : "(none)";
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != 0) {  // 0: OK
    return "unknown terminal type " + type + "; set TERM to your terminal";
  }
  const bool can_place_cursor = terminfo_string("cup") != nullptr;
  del_curterm(cur_term);
  if (!can_place_cursor) return "cannot draw on terminal type " + type + "; set TERM to your terminal";
  return std::nullopt;
}

}  // namespace orthix
