// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// SDL2 is opened here and nowhere else, at the first window: its entry
// points are looked up in libSDL2-2.0.so.0, its header gives their types.
// The window draws only when what it shows changes (a new picture, a blink
// phase, a resize or an exposure) and otherwise sleeps in SDL's event wait
// until a key, a window event, a signal, the next blink phase or the
// program's deadline. A blink phase's rectangle goes to the X server over
// SDL's own connection without waiting for its answer (see BlinkSender).
#include "platform/window/window_host.h"

#include <SDL2/SDL.h>
#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <deque>
#include <thread>

#include "console/cp437_table.h"
#include "console/program_exit.h"
#include "console/text_units.h"
#include "console/utf8.h"
#include "platform/shared_library.h"
#include "platform/window/letterbox.h"
#include "platform/window/text_mode_font.h"
#include "platform/window/text_mode_frame.h"
#include "platform/window/window_keys.h"

// Last, as it brings Xlib's header, whose macros KeyPress and Status would
// stand for the program's own names above.
#include <SDL2/SDL_syswm.h>
#undef KeyPress
#undef Status

namespace orthix {
namespace {

// The signals whose default action ends the process (but the crash signals
// and SIGPIPE, which is ignored); each ends the program with 128 + its number.
constexpr std::array<int, 14> kEndingSignals = {SIGINT,    SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1,   SIGUSR2, SIGALRM,
                                                SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSTKFLT, SIGXCPU, SIGXFSZ};
// Closing the window is a hang-up, as closing a terminal is.
constexpr int kClosedStatus = 128 + SIGHUP;

// The PC's bell: a short beep of the speaker.
constexpr int kBellFrequency = 800;
constexpr double kBellSeconds = 0.1;

sigset_t ending_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kEndingSignals) sigaddset(&set, s);
  return set;
}

// SDL2's entry points, each by its own name and type.
struct SdlApi {
  std::unique_ptr<SharedLibrary> library;
  decltype(&SDL_SetHint) set_hint = nullptr;
  decltype(&SDL_Init) init = nullptr;
  decltype(&SDL_Quit) quit = nullptr;
  decltype(&SDL_GetError) get_error = nullptr;
  decltype(&SDL_CreateWindow) create_window = nullptr;
  decltype(&SDL_DestroyWindow) destroy_window = nullptr;
  decltype(&SDL_SetWindowMinimumSize) set_window_minimum_size = nullptr;
  decltype(&SDL_GetWindowFlags) get_window_flags = nullptr;
  decltype(&SDL_SetWindowFullscreen) set_window_fullscreen = nullptr;
  decltype(&SDL_GetWindowSurface) get_window_surface = nullptr;
  decltype(&SDL_UpdateWindowSurfaceRects) update_window_surface_rects = nullptr;
  decltype(&SDL_ConvertPixels) convert_pixels = nullptr;
  decltype(&SDL_WaitEventTimeout) wait_event_timeout = nullptr;
  decltype(&SDL_PollEvent) poll_event = nullptr;
  decltype(&SDL_PushEvent) push_event = nullptr;
  decltype(&SDL_RegisterEvents) register_events = nullptr;
  decltype(&SDL_StartTextInput) start_text_input = nullptr;
  decltype(&SDL_GetWindowWMInfo) get_window_wm_info = nullptr;

  bool load() {
    library = SharedLibrary::open("libSDL2-2.0.so.0");
    if (!library) return false;
    return library->entries(
        std::pair{&set_hint, "SDL_SetHint"}, std::pair{&init, "SDL_Init"}, std::pair{&quit, "SDL_Quit"},
        std::pair{&get_error, "SDL_GetError"}, std::pair{&create_window, "SDL_CreateWindow"},
        std::pair{&destroy_window, "SDL_DestroyWindow"},
        std::pair{&set_window_minimum_size, "SDL_SetWindowMinimumSize"},
        std::pair{&get_window_flags, "SDL_GetWindowFlags"},
        std::pair{&set_window_fullscreen, "SDL_SetWindowFullscreen"},
        std::pair{&get_window_surface, "SDL_GetWindowSurface"},
        std::pair{&update_window_surface_rects, "SDL_UpdateWindowSurfaceRects"},
        std::pair{&convert_pixels, "SDL_ConvertPixels"}, std::pair{&wait_event_timeout, "SDL_WaitEventTimeout"},
        std::pair{&poll_event, "SDL_PollEvent"}, std::pair{&push_event, "SDL_PushEvent"},
        std::pair{&register_events, "SDL_RegisterEvents"}, std::pair{&start_text_input, "SDL_StartTextInput"},
        std::pair{&get_window_wm_info, "SDL_GetWindowWMInfo"});
  }
};

// The rectangle a blink phase changes, sent to the X server over the
// connection SDL opened, in the window's own pixel format. SDL's own update
// waits for the server's answer after every image (a round trip, and so a
// second wake-up at each of the blink's 4.4 changes a second); these go
// without waiting, as the image is copied into the request when it is made
// and the server answers nothing. libX11 is the one SDL already has loaded;
// with another video driver (Wayland), or pixels the server would not take
// as they are, the window draws through SDL's update alone.
class BlinkSender {
 public:
  // Takes the window's X connection if it has one; false when it has none.
  bool open(const SdlApi& sdl, SDL_Window* window, const SDL_Surface& surface) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (sdl.get_window_wm_info(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
    if (surface.format->BytesPerPixel != 4) return false;
    library_ = SharedLibrary::open("libX11.so.6");
    if (!library_ || !library_->entries(std::pair{&get_window_attributes_, "XGetWindowAttributes"},
                                        std::pair{&create_gc_, "XCreateGC"}, std::pair{&free_gc_, "XFreeGC"},
                                        std::pair{&create_image_, "XCreateImage"}, std::pair{&put_image_, "XPutImage"},
                                        std::pair{&flush_, "XFlush"})) {
      library_.reset();
      return false;
    }
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
    XWindowAttributes attributes{};
    if (get_window_attributes_(display_, window_, &attributes) == 0 || attributes.depth < 24 || attributes.depth > 32) {
      library_.reset();
      return false;
    }
    visual_ = attributes.visual;
    depth_ = static_cast<unsigned int>(attributes.depth);
    gc_ = create_gc_(display_, window_, 0, nullptr);
    return true;
  }

  void close() {
    if (library_ && gc_ != nullptr) free_gc_(display_, gc_);
    gc_ = nullptr;
    library_.reset();
  }

  bool available() const { return library_ != nullptr && gc_ != nullptr; }

  // Sends the block of pixels (in the window's format, pitch bytes a row)
  // to the window at x, y and hands it to the server; false when it could
  // not go this way.
  bool put(const std::uint32_t* pixels, PixelRect where, int pitch) {
    if (!available()) return false;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): Xlib only reads the image's pixels
    char* data = const_cast<char*>(reinterpret_cast<const char*>(pixels));  // NOLINT: bytes of the words
    XImage* image = create_image_(display_, visual_, depth_, ZPixmap, 0, data, static_cast<unsigned int>(where.width),
                                  static_cast<unsigned int>(where.height), 32, pitch);
    if (image == nullptr) return false;
    const bool fits = image->bits_per_pixel == 32;
    if (fits) {
      put_image_(display_, window_, gc_, image, 0, 0, where.x, where.y, static_cast<unsigned int>(where.width),
                 static_cast<unsigned int>(where.height));
      flush_(display_);
    }
    image->data = nullptr;  // the caller's, not the image's
    image->f.destroy_image(image);
    return fits;
  }

 private:
  std::unique_ptr<SharedLibrary> library_;
  decltype(&XGetWindowAttributes) get_window_attributes_ = nullptr;
  decltype(&XCreateGC) create_gc_ = nullptr;
  decltype(&XFreeGC) free_gc_ = nullptr;
  decltype(&XCreateImage) create_image_ = nullptr;
  decltype(&XPutImage) put_image_ = nullptr;
  decltype(&XFlush) flush_ = nullptr;
  Display* display_ = nullptr;
  Window window_ = 0;
  Visual* visual_ = nullptr;
  unsigned int depth_ = 0;
  GC gc_ = nullptr;
};

// The 16 colours as the PC's DAC gave them, as 0xAARRGGBB.
// clang-format off
constexpr std::array<std::uint32_t, 16> kPcArgb = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};
// clang-format on

WindowKey window_key(SDL_Keycode sym) {
  switch (sym) {
    // clang-format off
    case SDLK_RETURN: case SDLK_KP_ENTER: return WindowKey::enter;
    case SDLK_BACKSPACE: return WindowKey::backspace;
    case SDLK_TAB: return WindowKey::tab;
    case SDLK_ESCAPE: return WindowKey::escape;
    case SDLK_UP: return WindowKey::up;
    case SDLK_DOWN: return WindowKey::down;
    case SDLK_LEFT: return WindowKey::left;
    case SDLK_RIGHT: return WindowKey::right;
    case SDLK_HOME: return WindowKey::home;
    case SDLK_END: return WindowKey::end;
    case SDLK_PAGEUP: return WindowKey::page_up;
    case SDLK_PAGEDOWN: return WindowKey::page_down;
    case SDLK_INSERT: return WindowKey::insert;
    case SDLK_DELETE: return WindowKey::del;
    case SDLK_F1: return WindowKey::f1;
    case SDLK_F2: return WindowKey::f2;
    case SDLK_F3: return WindowKey::f3;
    case SDLK_F4: return WindowKey::f4;
    case SDLK_F5: return WindowKey::f5;
    case SDLK_F6: return WindowKey::f6;
    case SDLK_F7: return WindowKey::f7;
    case SDLK_F8: return WindowKey::f8;
    case SDLK_F9: return WindowKey::f9;
    case SDLK_F10: return WindowKey::f10;
    case SDLK_F11: return WindowKey::f11;
    case SDLK_F12: return WindowKey::f12;
    // clang-format on
    default:
      return sym >= 0x20 && sym < 0x7F ? WindowKey::character : WindowKey::other;
  }
}

}  // namespace

struct WindowHost::Window {
  SdlApi sdl;
  bool sdl_started = false;
  SDL_Window* window = nullptr;
  BlinkSender blink_sender;
  std::uint32_t signal_event = 0;
  TextModeFont font;
  std::chrono::steady_clock::time_point epoch = std::chrono::steady_clock::now();

  Picture picture{};
  bool have_picture = false;
  bool must_draw = true;
  BlinkPhases drawn_phases{};
  // With the blink's rectangle sent by blink_sender: that rectangle as shown
  // in each phase met, for this picture at this size, so that a phase met
  // again is only sent.
  struct ShownPhase {
    BlinkPhases phases;
    std::vector<std::uint32_t> pixels;
  };
  std::vector<ShownPhase> shown_phases;
  PixelRect blink_rect;
  TextModeFrame frame;               // the picture as last drawn, 720 x 400
  std::vector<std::uint8_t> scaled;  // that in the letterbox, at its size
  std::vector<std::uint32_t> argb;   // the whole window, black around the letterbox
  int drawn_width = 0;               // the window's size when last drawn
  int drawn_height = 0;

  std::deque<KeyPress> keys;
  bool drop_text = false;  // the last key press was a Ctrl or Alt combination

  // The thread that takes the ending signals and hands them to the queue.
  std::thread signal_taker;
  std::atomic<bool> stopping{false};

  double now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch).count(); }
  std::string sdl_error(const char* what) const { return std::string(what) + ": " + sdl.get_error(); }

  std::optional<std::string> open() {
    if (!sdl.load()) return "SDL2 cannot be loaded (" + SharedLibrary::last_error() + "); install libsdl2-2.0-0";
    // The host takes the signals itself, and the screen saver may come on
    // while the program waits for a child to come back.
    sdl.set_hint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.set_hint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The picture is drawn into the window's own pixels, which the X server
    // shows from shared memory: no OpenGL driver (and its threads, woken at
    // every frame) for a picture of 16 colours that changes a few times a
    // second.
    sdl.set_hint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (sdl.init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return sdl_error("no window can be opened");
    sdl_started = true;
    window = sdl.create_window("ORTHIX", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFrameWidth,
                               kFrameWidth * 3 / 4, SDL_WINDOW_RESIZABLE);
    if (window == nullptr) return sdl_error("the window cannot be opened");
    sdl.set_window_minimum_size(window, 320, 240);
    const SDL_Surface* surface = sdl.get_window_surface(window);
    if (surface == nullptr) return sdl_error("the window cannot be drawn in");
    blink_sender.open(sdl, window, *surface);
    signal_event = sdl.register_events(1);
    if (signal_event == static_cast<std::uint32_t>(-1)) return sdl_error("the window's events");
    sdl.start_text_input();
    signal_taker = std::thread([this] { take_signals(); });
    return std::nullopt;
  }

  void take_signals() const {
    const sigset_t set = ending_signal_set();
    for (;;) {
      int s = 0;
      if (sigwait(&set, &s) != 0) continue;
      if (stopping.load()) return;
      SDL_Event event{};
      event.type = signal_event;
      event.user.code = s;
      sdl.push_event(&event);
    }
  }

  void close() {
    if (signal_taker.joinable()) {
      stopping.store(true);
      pthread_kill(signal_taker.native_handle(), SIGUSR2);
      signal_taker.join();
    }
    blink_sender.close();
    if (window != nullptr) sdl.destroy_window(window);  // and its surface
    window = nullptr;
    if (sdl_started) sdl.quit();
    sdl_started = false;
  }

  // Draws the picture if what the window shows would change: all of it
  // after a new picture, a resize or an exposure; for a blink phase only the
  // rows of the cells the blink changes.
  void draw(double t) {
    if (!have_picture || window == nullptr) return;
    const BlinkPhases phases = blink_phases_at(t);
    if (!must_draw && phases == drawn_phases) return;
    SDL_Surface* surface = sdl.get_window_surface(window);  // made afresh after a resize
    if (surface == nullptr) return;
    const int width = surface->w;
    const int height = surface->h;
    const PixelRect rect = letterbox(width, height);
    if (rect.width <= 0 || rect.height <= 0) return;
    PixelRows rows{0, height - 1};
    PixelRows across{0, width - 1};
    const bool whole = must_draw || width != drawn_width || height != drawn_height;
    if (whole) shown_phases.clear();
    if (!whole && send_shown(phases)) return;
    if (whole) {
      add_beyond_glyphs(font, picture);
      render_text_mode(picture, font, phases, frame);
      scaled = scale_nearest(frame, kFrameWidth, kFrameHeight, rect.width, rect.height);
      argb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kPcArgb[0]);
      colour_rows(rect, PixelRows{0, rect.height - 1}, PixelRows{0, rect.width - 1}, width);
    } else {
      const PixelRows changed = scaled_rows(redraw_blinking(picture, font, phases, frame), kFrameHeight, rect.height);
      const PixelRows columns = scaled_rows(blinking_columns(picture), kFrameWidth, rect.width);
      scale_nearest_rows(frame, kFrameWidth, kFrameHeight, rect.width, rect.height, changed, scaled, columns);
      colour_rows(rect, changed, columns, width);
      rows = PixelRows{rect.y + changed.first, rect.y + changed.last};
      across = PixelRows{rect.x + columns.first, rect.x + columns.last};
    }
    drawn_phases = phases;
    must_draw = false;
    drawn_width = width;
    drawn_height = height;
    if (rows.empty() || across.empty()) return;
    show(*surface, rows, across, whole);
  }

  // The window's pixels of the rectangle given, into the window's own pixel
  // format and shown: the whole window through SDL, which waits until the
  // server has it; a blink phase's rectangle without waiting where it can go
  // so.
  void show(SDL_Surface& surface, PixelRows rows, PixelRows across, bool whole) {
    const auto width = static_cast<std::size_t>(surface.w);
    const std::size_t from = static_cast<std::size_t>(rows.first) * width + static_cast<std::size_t>(across.first);
    const std::size_t to = static_cast<std::size_t>(rows.first) * static_cast<std::size_t>(surface.pitch) +
                           static_cast<std::size_t>(across.first) * surface.format->BytesPerPixel;
    auto* target = static_cast<std::uint8_t*>(surface.pixels) + to;
    if (surface.format->format == SDL_PIXELFORMAT_RGB888 || surface.format->format == SDL_PIXELFORMAT_ARGB8888) {
      // The X server's usual 24-bit format is the same word with its top
      // byte unused: copied as it is, row by row.
      for (int y = 0; y < rows.count(); ++y)
        std::copy_n(argb.data() + from + static_cast<std::size_t>(y) * width, across.count(),
                    reinterpret_cast<std::uint32_t*>(target + static_cast<std::size_t>(y) *  // NOLINT: pixel rows
                                                                  static_cast<std::size_t>(surface.pitch)));
    } else {
      sdl.convert_pixels(across.count(), rows.count(), SDL_PIXELFORMAT_ARGB8888, argb.data() + from,
                         surface.w * static_cast<int>(sizeof(std::uint32_t)), surface.format->format, target,
                         surface.pitch);
    }
    if (!whole && blink_sender.available()) {
      keep_shown(surface, PixelRect{across.first, rows.first, across.count(), rows.count()});
      if (send_shown(drawn_phases)) return;
    }
    const SDL_Rect shown{across.first, rows.first, across.count(), rows.count()};
    sdl.update_window_surface_rects(window, &shown, 1);
  }

  // The blink's rectangle of the surface, as now drawn in drawn_phases.
  void keep_shown(const SDL_Surface& surface, PixelRect rect) {
    blink_rect = rect;
    ShownPhase kept{drawn_phases, {}};
    kept.pixels.reserve(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(  // NOLINT: the surface's rows of 32-bit pixels
                            static_cast<const std::uint8_t*>(surface.pixels) +
                            static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.pitch)) +
                        rect.x;
      kept.pixels.insert(kept.pixels.end(), row, row + rect.width);
    }
    shown_phases.push_back(std::move(kept));
  }

  // Sends the blink's rectangle as shown in these phases, if it was kept.
  bool send_shown(BlinkPhases phases) {
    for (const ShownPhase& kept : shown_phases) {
      if (!(kept.phases == phases)) continue;
      if (!blink_sender.put(kept.pixels.data(), blink_rect, blink_rect.width * static_cast<int>(sizeof(std::uint32_t))))
        return false;
      drawn_phases = phases;
      return true;
    }
    return false;
  }

  // The letterbox's rows and columns given (of its own), from the scaled
  // colour numbers into the window's pixels.
  void colour_rows(const PixelRect& rect, PixelRows rows, PixelRows across, int width) {
    for (int y = rows.first; y <= rows.last; ++y) {
      const std::uint8_t* from = scaled.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rect.width) +
                                 static_cast<std::size_t>(across.first);
      std::uint32_t* to = argb.data() + static_cast<std::size_t>(rect.y + y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(rect.x + across.first);
      std::transform(from, from + across.count(), to, [](std::uint8_t c) { return kPcArgb[c & 0x0F]; });
    }
  }

  void toggle_full_screen() {
    const bool full = (sdl.get_window_flags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    sdl.set_window_fullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    must_draw = true;
  }

  void take_text(const char* text) {
    std::string_view rest(text);
    while (!rest.empty()) {
      const Utf8Sequence s = decode_utf8(rest);
      if (s.length == 0) break;
      rest.remove_prefix(s.length);
      if (s.status != Utf8Sequence::Status::complete) continue;
      if (s.character >= 0x20 && s.character < 0x7F) {
        keys.push_back(KeyPress::character(static_cast<std::uint8_t>(s.character)));
      } else if (const std::optional<std::uint8_t> code = cp437_exact_code(s.character)) {
        keys.push_back(KeyPress::character(*code));
      } else if (s.character >= 0xA0) {
        // Beyond the code page: the character itself.
        if (const TextUnit unit = beyond_unit(encode_utf8(s.character)); unit != 0)
          keys.push_back(KeyPress::beyond_character(unit));
      }
    }
  }

  void take_event(const SDL_Event& event) {
    if (event.type == signal_event) throw ProgramExit{128 + event.user.code};
    switch (event.type) {
      case SDL_QUIT:
        throw ProgramExit{kClosedStatus};
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw ProgramExit{kClosedStatus};
        must_draw = true;  // resized, exposed, shown: drawn afresh
        break;
      case SDL_KEYDOWN: {
        const SDL_Keysym& k = event.key.keysym;
        WindowKeyDown down;
        down.key = window_key(k.sym);
        down.character = down.key == WindowKey::character ? static_cast<char32_t>(k.sym) : 0;
        down.shift = (k.mod & KMOD_SHIFT) != 0;
        down.ctrl = (k.mod & KMOD_CTRL) != 0;
        down.alt = (k.mod & KMOD_LALT) != 0;
        const KeyMeaning meaning = key_meaning(down);
        drop_text = meaning.drop_text;
        if (meaning.toggle_full_screen && event.key.repeat == 0) toggle_full_screen();
        if (meaning.key) keys.push_back(*meaning.key);
        break;
      }
      case SDL_TEXTINPUT:
        if (drop_text) {
          drop_text = false;
        } else {
          take_text(event.text.text);
        }
        break;
      default:
        break;
    }
  }

  // Waits up to the seconds given (infinite: no limit) and takes in every
  // event that came.
  void wait(double seconds) {
    int timeout = -1;
    if (std::isfinite(seconds)) timeout = static_cast<int>(std::min(std::ceil(std::max(seconds, 0.0) * 1000), 6e8));
    SDL_Event event{};
    if (sdl.wait_event_timeout(&event, timeout) == 0) return;
    take_event(event);
    while (sdl.poll_event(&event) != 0) take_event(event);
  }
};

void WindowHost::take_signals() {
  const sigset_t set = ending_signal_set();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

std::variant<std::unique_ptr<WindowHost>, std::string> WindowHost::open(Speaker& speaker, Printer& printer,
                                                                        Voice& voice) {
  auto font = load_text_mode_font();
  if (const auto* problem = std::get_if<std::string>(&font)) return "the screen font: " + *problem;
  auto window = std::make_unique<Window>();
  window->font = std::get<TextModeFont>(font);
  if (auto problem = window->open()) {
    window->close();
    return *problem;
  }
  return std::unique_ptr<WindowHost>(new WindowHost(speaker, printer, voice, std::move(window)));
}

WindowHost::WindowHost(Speaker& speaker, Printer& printer, Voice& voice, std::unique_ptr<Window> window)
    : window_(std::move(window)), speaker_(speaker), printer_(printer), voice_(voice) {}

WindowHost::~WindowHost() { restore(); }

void WindowHost::restore() { window_->close(); }

void WindowHost::present(const Picture& picture) {
  if (!window_->have_picture || !(picture == window_->picture)) window_->must_draw = true;
  window_->picture = picture;
  window_->have_picture = true;
  // A burst of keys (a paste) is drawn once, when the program runs out of them.
  if (window_->keys.empty()) window_->draw(now());
}

std::optional<KeyPress> WindowHost::read_key(double deadline) {
  bool looked = false;
  for (;;) {
    if (!window_->keys.empty()) {
      const KeyPress k = window_->keys.front();
      window_->keys.pop_front();
      return k;
    }
    const double t = now();
    window_->draw(t);
    if (looked && t >= deadline) return std::nullopt;
    double wake = deadline;
    if (window_->have_picture) wake = std::min(wake, next_blink_change(window_->picture, t));
    window_->wait(wake - t);
    looked = true;
  }
}

double WindowHost::now() { return window_->now(); }

double WindowHost::next_own_change(double now) {
  return window_->have_picture ? next_blink_change(window_->picture, now) : kForever;
}

TimeOfDay WindowHost::time_of_day() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ts.tv_nsec / 10'000'000)};
}

// What was drawn is on view before a tone starts or a word is said.
Speaker& WindowHost::speaker() {
  window_->draw(now());
  return speaker_;
}

Voice& WindowHost::voice() {
  window_->draw(now());
  return voice_;
}

void WindowHost::ring_bell() {
  window_->draw(now());
  speaker_.start_tone(kBellFrequency, kBellSeconds);
}

}  // namespace orthix
