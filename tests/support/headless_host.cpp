// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The headless host: scripted keys on a virtual clock that every wait moves
// forward at once.
#include "tests/support/headless_host.h"

#include <cmath>

namespace orthix {

HeadlessHost::HeadlessHost() = default;

void HeadlessHost::press(KeyPress key, double at) { script_.push_back(TimedKey{key, at}); }

void HeadlessHost::type(std::string_view text, double at) {
  for (char c : text) press(KeyPress::character(static_cast<std::uint8_t>(c)), at);
}

void HeadlessHost::present(const Picture& picture) {
  ++presents;
  last_picture = picture;
}

std::optional<KeyPress> HeadlessHost::read_key(double deadline) {
  // An infinite deadline is a plain wait for a key; its moment is noted before the clock moves on
  // to that key.
  if (std::isinf(deadline)) key_waits.push_back(virtual_now);
  if (!script_.empty()) {
    const TimedKey& next = script_.front();
    // Just the front key is looked at, so keys come out in scripted order whatever their times.
    // One already due is handed over even if the deadline has passed.
    if (next.at <= virtual_now || next.at <= deadline) {
      if (next.at > virtual_now) virtual_now = next.at;
      const KeyPress k = next.key;
      script_.pop_front();
      last_key_time_ = virtual_now;
      return k;
    }
  }
  // With the script empty, a plain wait throws at once, a poll when its deadline lies beyond the
  // idle limit: with no key read yet and a limit of 0.5, polling until 0.4 returns nothing, until
  // 0.6 throws.
  if (script_.empty() && (std::isinf(deadline) || deadline > last_key_time_ + idle_limit)) throw OutOfKeys{};
  // A deadline already past leaves the clock alone, so virtual time cannot run backwards.
  if (deadline > virtual_now) virtual_now = deadline;
  return std::nullopt;
}

void HeadlessHost::ring_bell() { bells.push_back(virtual_now); }

void HeadlessHost::RecordingSpeaker::start_tone(int frequency, double seconds) {
  host_.tones.push_back(ToneEvent{frequency, host_.virtual_now, seconds});
}

void HeadlessHost::RecordingSpeaker::silence() { ++host_.silences; }

int HeadlessHost::RecordingPrinter::status() { return host_.status_byte; }

bool HeadlessHost::RecordingPrinter::print(std::string_view printout) {
  if (host_.printouts_to_refuse > 0) {
    --host_.printouts_to_refuse;
    host_.refused_printouts.emplace_back(printout);
    return false;
  }
  host_.printouts.emplace_back(printout);
  return true;
}

}  // namespace orthix
