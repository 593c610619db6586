// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The Console: the single interface through which every screen writes text,
// reads keys, sounds tones, reads the clock, draws random numbers and prints.
// The screen, the type-ahead buffer, the speaker's timing and the printer
// channel are plain state here; everything that reaches the world goes
// through the Host.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/host.h"
#include "console/printer_channel.h"
#include "console/random_generator.h"
#include "console/screen.h"
#include "console/text_helpers.h"
#include "console/type_ahead_buffer.h"
#include "console/unicode_rules.h"

namespace orthix {

// One step of an empty counting loop lasts 4 microseconds: the default word
// display (250,000 steps) takes 1.0 s, a title band position (25,000) 0.1 s.
inline constexpr double kSecondsPerStep = 4e-6;
// Clock ticks of the PC timer: 18.2 a second.
inline constexpr double kTicksPerSecond = 18.2;
// How long an unanswered keyboard poll lets the processor rest. A key that
// comes meanwhile ends the rest at once, so this costs no key latency. A
// poll that finds no key while the picture is still the one the previous
// unanswered poll showed rests longer: nothing it shows can change before a
// key comes, so it rests until a key or the next blink phase (the host's
// next_own_change), when the host wakes anyway.
inline constexpr double kPollRestSeconds = 0.010;

class Console {
 public:
  explicit Console(Host& host);

  // --- the screen ---------------------------------------------------------
  void set_width(int w) { screen_.set_width(w); }
  void set_pages(int active, int visible) { screen_.set_pages(active, visible); }
  void copy_page(int from, int to) { screen_.copy_page(from, to); }
  void clear_screen() { screen_.clear_screen(); }
  void set_color(std::optional<int> fg, std::optional<int> bg = std::nullopt) { screen_.set_color(fg, bg); }
  void locate(std::optional<int> row, std::optional<int> column = std::nullopt,
              std::optional<int> visible = std::nullopt, std::optional<int> start = std::nullopt,
              std::optional<int> stop = std::nullopt) {
    screen_.locate(row, column, visible, start, stop);
  }
  void write_text(std::string_view text) { screen_.write_text(text); }
  void end_line() { screen_.end_line(); }
  void write_line(std::string_view text) { screen_.write_line(text); }
  void write_number(std::int16_t n) { screen_.write_number(n); }
  void write_zoned(std::string_view text) { screen_.write_zoned(text); }
  void tab_to(int n) { screen_.tab_to(n); }

  // --- keys -----------------------------------------------------------------
  // The next key, waiting for one when none is queued.
  KeyPress wait_key();
  // The next key when one is waiting; rests a few milliseconds when none is.
  std::optional<KeyPress> poll_key();
  // Show the user's line editor and return the entry (see input_line.cpp).
  std::string input_line(std::string_view prompt);
  // The same, with every key that does nothing to the line (LineEditor::
  // ignores: the function keys, Ctrl-J, Ctrl-T) also handed to `on_ignored_key`
  // as it is pressed; the line and the editor's other keys stay as they are.
  std::string input_line(std::string_view prompt, const std::function<void(KeyPress)>& on_ignored_key);

  // --- time -----------------------------------------------------------------
  float seconds_since_midnight();
  // An empty counting loop of the given number of steps: reads no key; keys
  // typed meanwhile stay queued.
  void count_steps(std::int64_t steps);
  // 18 n + round(n / 5) clock ticks, or until a key is pressed (the key stays
  // queued). A key already waiting does not shorten it.
  void sleep_seconds(int n);

  // --- random numbers -------------------------------------------------------
  void seed_random(double x) { random_.seed(x); }
  float random_unit() { return random_.next_unit(); }

  // --- the speaker ----------------------------------------------------------
  // Frequency 0 is a rest; 37-32767 Hz; the duration in clock ticks. Waits for
  // the sounding tone to end, starts this one and returns.
  void play_tone(int frequency, double ticks);
  // Waits for every queued tone, then rings the console bell.
  void beep();
  // Stops any tone still sounding and empties the queue.
  void silence();

  // --- the voice ------------------------------------------------------------
  // Shows what was drawn and hands the word (code-page-437 text, as
  // write_text takes it) to the host's voice as UTF-8; the voice says it
  // after the tones already started. Returns at once. With a sentence
  // (UTF-8, as written) the voice says the word, the sentence and the word
  // again.
  void say(std::string_view word, std::string_view sentence = {});

  // --- the printer ----------------------------------------------------------
  int printer_status();
  // The printer line the report writes to (write_text, end_line, write_line,
  // write_number, write_zoned, tab_to); it keeps the printout under way.
  PrinterChannel& printer_channel() { return printer_; }
  const PrinterChannel& printer_channel() const { return printer_; }
  // The printout is complete: the host's printer gets it whole, at once (in
  // UTF-8 when it holds a character beyond the code page).
  // True when the printer took it; false when it was refused or lost.
  [[nodiscard]] bool printer_end_printout();

  // --- text beyond the code page -------------------------------------------
  // The Unicode rules the line editor composes typed marks with and the drill
  // judges an own list's words by; asked only for a character beyond the
  // code page. None until handed (then marks stay as typed, and answers are
  // judged by the code page's rule).
  void hand_unicode(const UnicodeSource* unicode) { unicode_ = unicode; }
  const UnicodeSource* unicode() const { return unicode_; }

  // --- for the layers below and for tests -----------------------------------
  const Screen& screen() const { return screen_; }
  Screen& screen() { return screen_; }
  TypeAheadBuffer& keys() { return keys_; }
  Host& host() { return host_; }
  const RandomGenerator& random() const { return random_; }
  // Moment the speaker is free again, on the host's monotonic clock.
  double speaker_free_at() const { return speaker_free_at_; }

  // While the line editor runs, the cursor shows whatever locate last said,
  // in the shape it chooses.
  void set_editing_cursor(std::optional<CursorShape> shape) { editing_cursor_ = shape; }

  // Show the current picture to the host; returns it.
  Picture present();
  // Wait until the monotonic clock reaches deadline, storing keys pressed
  // meanwhile. With stop_at_key, a new key ends the wait early; returns true
  // then.
  bool wait_until(double deadline, bool stop_at_key);
  // Store every key the host already has waiting.
  void collect_waiting_keys();

 private:
  void store_key(KeyPress key);

  Host& host_;
  Screen screen_;
  TypeAheadBuffer keys_;
  RandomGenerator random_;
  PrinterChannel printer_;
  double speaker_free_at_ = 0.0;
  const UnicodeSource* unicode_ = nullptr;
  std::optional<CursorShape> editing_cursor_;
  // What the last unanswered poll showed; none after a key.
  std::optional<Picture> idle_picture_;
};

}  // namespace orthix
