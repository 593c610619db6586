// The terminal screen on ncursesw: frames are composed from the picture and
// only the runs of cells that changed are handed to curses, whose update
// sends the fewest bytes it can.
#include "platform/terminal/terminal_screen.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/host.h"
#include "platform/terminal/fatal_signal_restore.h"
#include "platform/terminal/model/blink_flip.h"
#include "platform/terminal/model/frame_diff.h"
#include "platform/terminal/model/legacy_glyphs.h"
#include "platform/terminal/model/pc_palette.h"
#include "platform/terminal/model/terminal_frame.h"

namespace orthix {

// The terminal type's check, at the end of this file (see there).
static std::optional<std::string> terminal_type_problem();
namespace {

// The user's locale, for the character set the terminal is drawn in. ncursesw
// draws every glyph where it is UTF-8; where the locale has no character set
// of its own (LANG unset, C, POSIX) the terminal is taken as UTF-8 as well.
// True where the locale's own, narrower set is kept: glyphs it lacks are then
// drawn from the terminal's line-drawing set or as ASCII.
bool choose_locale() {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0) return false;
  const char* ctype = std::setlocale(LC_CTYPE, nullptr);
  const bool plain = ctype == nullptr || std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0;
  if (!plain) return true;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr) return false;
  }
  return false;
}

// Whether the locale's character set has the character.
bool locale_writes(char32_t glyph) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state) != static_cast<std::size_t>(-1);
}

const char* terminfo_string(const char* name) {
  const char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return nullptr;
  return s;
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
  if (op == nullptr || op == reinterpret_cast<char*>(-1) || sgr0 == nullptr) return;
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

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone: nothing more to say to it
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

struct TerminalScreen::State {
  SCREEN* screen = nullptr;
  termios saved_modes{};
  bool have_saved_modes = false;
  bool restored = false;
  bool narrow_charset = false;  // the locale's character set is not UTF-8 (see choose_locale)

  // --- the picture ---
  Picture picture{};
  bool have_picture = false;
  TerminalFrame shown;    // what stdscr holds
  bool blinking = false;  // the picture has blinking cells
  bool blink_on = true;
  int rows = 0;
  int columns = 0;
  int shown_cursor_style = 0;  // 0: the terminal's own
  int shown_cursor_visibility = -1;
  const char* set_cursor_style = nullptr;
  std::string user_cursor_style;  // the bytes that give the user's cursor style back

  // --- colours ---
  enum class Colours { none, eight, sixteen, xterm256 } colours = Colours::none;
  std::map<std::pair<int, int>, short> pairs;
  short next_pair = 1;
  std::array<int, 16> terminal_colour{};  // the terminal's colour number for each PC colour

  void open() {
    if (const std::optional<std::string> problem = terminal_type_problem()) throw std::runtime_error(*problem);
    have_saved_modes = tcgetattr(STDIN_FILENO, &saved_modes) == 0;
    narrow_charset = choose_locale();
    screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) throw std::runtime_error("the terminal cannot be set up");
    set_term(screen);
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    meta(stdscr, TRUE);
    // The input is read and its bursts handled by the host: curses need not
    // look for typed keys (and flush what it has so far) in every update.
    typeahead(-1);
    leaveok(stdscr, TRUE);  // while the cursor is hidden (see render)
    scrollok(stdscr, FALSE);
    curs_set(0);
    shown_cursor_visibility = 0;

    if (has_colors() && start_color() == OK) {
      if (COLORS >= 256) colours = Colours::xterm256;
      else if (COLORS >= 16) colours = Colours::sixteen;
      else if (COLORS >= 8) colours = Colours::eight;
      // Every cell is drawn in a pair of its own, so pair 0 is only what an
      // update ends with: the terminal's own colours make that end short.
      // Only where pairs cannot run out (16 x 8 PC colour pairs and more).
      if (COLOR_PAIRS > 16 * 8 && colours != Colours::eight) {
        use_default_colors();
        drop_colour_reset_before_sgr0();
      }
    }
    for (int pc = 0; pc < 16; ++pc) {
      terminal_colour[static_cast<std::size_t>(pc)] = colours == Colours::xterm256 ? xterm256_index(pc)
                                                                                   : ansi16_index(pc);
    }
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

  // Some terminals (libvterm among them) keep the cursor's visibility with
  // the position a save-cursor stores, and leaving the alternate screen
  // restores it: a save made while the cursor was hidden would hide it on
  // the user's screen. The cursor is shown once more after that.
  static std::string cursor_shown_again() {
    const char* s = terminfo_string("cnorm");
    return s != nullptr ? s : "";
  }

  void give_back_cursor_style() {
    if (shown_cursor_style != 0 && !user_cursor_style.empty()) write_all(STDOUT_FILENO, user_cursor_style);
    shown_cursor_style = 0;
  }

  void restore() {
    if (restored || screen == nullptr) return;
    restored = true;
    disarm_crash_restore();
    give_back_cursor_style();
    curs_set(1);
    endwin();
    write_all(STDOUT_FILENO, cursor_shown_again());
    delscreen(screen);
    screen = nullptr;
    if (have_saved_modes) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_modes);
  }

  // For a stop: the terminal as the user had it until the program goes on.
  void suspend() {
    if (restored || screen == nullptr || isendwin()) return;
    disarm_crash_restore();
    give_back_cursor_style();
    curs_set(1);
    endwin();
    write_all(STDOUT_FILENO, cursor_shown_again());
    if (have_saved_modes) tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_modes);
  }

  // Going on after a stop (or any continue): the program's modes again and
  // the whole picture drawn afresh, at the size the terminal has now.
  void resume() {
    if (restored || screen == nullptr) return;
    arm_crash_restore(have_saved_modes ? &saved_modes : nullptr, crash_reset());
    reset_prog_mode();
    shown_cursor_visibility = -1;
    resized();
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
    char32_t glyph = cell.glyph;
    if (narrow_charset && glyph >= 0x80 && !locale_writes(glyph)) {
      // The terminal's line-drawing letter where its acsc has it, else ASCII.
      const LegacyGlyph stand_in = legacy_glyph(glyph);
      const auto letter = static_cast<unsigned char>(stand_in.line_drawing);
      if (letter != 0 && (acs_map[letter] & A_ALTCHARSET) != 0) {
        glyph = letter;
        attributes |= A_ALTCHARSET;
      } else {
        glyph = static_cast<unsigned char>(stand_in.ascii);
      }
    }
    const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
    cchar_t c{};
    setcchar(&c, text, attributes, pair, nullptr);
    mvwadd_wch(stdscr, row, column, &c);  // the last cell of the screen reports an error but is drawn
  }

  void draw_runs(const std::vector<FrameRun>& runs) {
    for (const FrameRun& run : runs) {
      for (std::size_t i = 0; i < run.cells.size(); ++i) {
        put(run.row, run.column + static_cast<int>(i), run.cells[i]);
      }
    }
  }

  // The cursor as the frame has it, and curses' update sent.
  void finish_update(const TerminalFrame& frame) {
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
        write_all(STDOUT_FILENO, tiparm(set_cursor_style, style));
        shown_cursor_style = style;
      }
    }
  }

  void render() {
    if (!have_picture) return;
    TerminalFrame frame = compose_frame(picture, rows, columns, blink_on);
    draw_runs(changed_runs(shown, frame));
    finish_update(frame);
    shown = std::move(frame);
  }

  // The same picture in the other blink phase: only its blinking cells are
  // looked at (a blink pass at an open menu touches 36 cells, not 2,000).
  void render_blink_phase() {
    if (shown.rows != rows || shown.columns != columns) return render();
    draw_runs(flip_blink_phase(shown, blink_on));
    finish_update(shown);
  }

  // --- blinking -----------------------------------------------------------

  static bool blink_phase(double t) { return static_cast<long long>(std::floor(t / kBlinkHalfPeriod)) % 2 == 0; }

  void present(const Picture& p, double now) {
    const bool same = have_picture && p == picture;
    const bool phase = blink_phase(now);
    if (same && phase == blink_on) return;
    blink_on = phase;
    if (same) return render_blink_phase();
    picture = p;
    have_picture = true;
    blinking = has_blinking_cells(picture);
    render();
  }

  void keep_blinking(double now) {
    if (blinking && blink_phase(now) != blink_on) {
      blink_on = !blink_on;
      render_blink_phase();
    }
  }

  double next_blink(double t) const {
    if (!blinking) return kForever;
    return (std::floor(t / kBlinkHalfPeriod) + 1) * kBlinkHalfPeriod;
  }
};

TerminalScreen::TerminalScreen() : state_(std::make_unique<State>()) {}

TerminalScreen::~TerminalScreen() { restore(); }

void TerminalScreen::open() {
  state_->open();
  state_->measure();
}

void TerminalScreen::restore() { state_->restore(); }

const char* TerminalScreen::capability(const char* name) const {
  if (state_->screen == nullptr || state_->restored) return nullptr;
  return terminfo_string(name);
}

bool TerminalScreen::in_locale_set() const { return state_->narrow_charset; }

void TerminalScreen::present(const Picture& picture, double now) { state_->present(picture, now); }

void TerminalScreen::keep_blinking(double now) { state_->keep_blinking(now); }

double TerminalScreen::next_blink(double now) const { return state_->next_blink(now); }

void TerminalScreen::resize() { state_->resized(); }

void TerminalScreen::suspend() { state_->suspend(); }

void TerminalScreen::resume() { state_->resume(); }

void TerminalScreen::ring_bell() {
  if (state_->screen != nullptr && !state_->restored) beep();
}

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
  const char* move = tigetstr(const_cast<char*>("cup"));
  const bool can_place_cursor = move != nullptr && move != reinterpret_cast<const char*>(-1);
  del_curterm(cur_term);
  if (!can_place_cursor) return "cannot draw on terminal type " + type + "; set TERM to your terminal";
  return std::nullopt;
}

}  // namespace orthix
