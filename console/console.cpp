// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The console's keyboard, clock, pauses, speaker timing and printer glue:
// every wait shows the picture first and stores keys pressed meanwhile.
#include "console/console.h"

#include <algorithm>
#include <cmath>

#include "console/cp437_text.h"
#include "console/printer.h"
#include "console/speaker.h"

namespace orthix {

Console::Console(Host& host) : host_(host) {}

Picture Console::present() {
  Picture pic = screen_.picture();
  if (editing_cursor_) {
    pic.cursor_visible = true;
    pic.cursor_shape = *editing_cursor_;
  }
  host_.present(pic);
  return pic;
}

void Console::store_key(KeyPress key) {
  // A full buffer refuses the key with the bell, as the PC keyboard does.
  if (!keys_.push(key)) host_.ring_bell();
}

void Console::collect_waiting_keys() {
  const double now = host_.now();
  while (auto k = host_.read_key(now)) store_key(*k);
}

bool Console::wait_until(double deadline, bool stop_at_key) {
  present();
  while (host_.now() < deadline) {
    auto k = host_.read_key(deadline);
    if (!k) continue;
    store_key(*k);
    if (stop_at_key) return true;
  }
  return false;
}

KeyPress Console::wait_key() {
  if (keys_.empty()) {
    present();
    while (keys_.empty()) {
      if (auto k = host_.read_key(kForever)) store_key(*k);
    }
  }
  return *keys_.pop();
}

std::optional<KeyPress> Console::poll_key() {
  if (keys_.empty()) {
    Picture shown = present();
    const double now = host_.now();
    const bool unchanged = idle_picture_ && *idle_picture_ == shown;
    const double rest_end = unchanged ? host_.next_own_change(now) : now + kPollRestSeconds;
    if (auto k = host_.read_key(rest_end)) {
      store_key(*k);
      idle_picture_.reset();
    } else {
      idle_picture_ = shown;
    }
  }
  return keys_.pop();
}

float Console::seconds_since_midnight() {
  const TimeOfDay t = host_.time_of_day();
  return static_cast<float>(t.hours * 3600 + t.minutes * 60 + t.seconds) + static_cast<float>(t.hundredths) / 100.0f;
}

void Console::count_steps(std::int64_t steps) {
  if (steps <= 0) return;
  wait_until(host_.now() + static_cast<double>(steps) * kSecondsPerStep, false);
}

void Console::sleep_seconds(int n) {
  if (n <= 0) return;
  // 18 ticks a second and one more for every five, remainders 3 and 4 upwards.
  const long ticks = 18L * n + (static_cast<long>(n) + 2) / 5;
  // Keys already pressed belong before the wait and must not end it.
  collect_waiting_keys();
  wait_until(host_.now() + static_cast<double>(ticks) / kTicksPerSecond, true);
}

void Console::play_tone(int frequency, double ticks) {
  const double seconds = std::max(ticks, 0.0) / kTicksPerSecond;
  const bool busy = host_.now() < speaker_free_at_;
  // What was drawn before the tone is on view when it sounds, as on a screen
  // that shows every write at once; a wait shows it anyway.
  if (busy) {
    wait_until(speaker_free_at_, false);
  } else {
    present();
  }
  // A tone that had to wait follows the one before without a gap on the
  // program's clock, however late the wait woke.
  const double start = busy ? speaker_free_at_ : host_.now();
  host_.speaker().start_tone(frequency, seconds);
  speaker_free_at_ = start + seconds;
}

void Console::say(std::string_view word, std::string_view sentence) {
  present();
  if (sentence.empty()) {
    host_.voice().say(cp437_to_utf8(word));
  } else {
    host_.voice().say_with_sentence(cp437_to_utf8(word), sentence);
  }
}

void Console::beep() {
  if (host_.now() < speaker_free_at_) {
    wait_until(speaker_free_at_, false);
  } else {
    present();
  }
  host_.ring_bell();
}

void Console::silence() {
  host_.speaker().silence();
  speaker_free_at_ = 0.0;
}

int Console::printer_status() { return host_.printer().status(); }

// The channel keeps the printout until it ends; the printer gets it whole.
bool Console::printer_end_printout() { return host_.printer().print(printout_for_printer(printer_.take_printout())); }

}  // namespace orthix
