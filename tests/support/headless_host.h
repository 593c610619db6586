// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A host on virtual time for tests: key presses are scripted with the moment
// each is pressed, every wait moves the clock forward at once, and tones,
// spoken words, bells and printouts are recorded with their virtual times.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "console/printer.h"
#include "console/speaker.h"
#include "console/voice.h"

namespace orthix {

struct ToneEvent {
  int frequency = 0;
  double start = 0;    // virtual seconds
  double seconds = 0;  // length
  friend bool operator==(const ToneEvent&, const ToneEvent&) = default;
};

struct SpokenWord {
  std::string word;
  double at = 0;  // virtual seconds
  friend bool operator==(const SpokenWord&, const SpokenWord&) = default;
};

struct TimedKey {
  KeyPress key;
  double at = 0;  // virtual seconds
};

class HeadlessHost : public Host {
 public:
  // Thrown when the program waits for a key that the script does not have
  // (and, for a poll loop, after idle_limit virtual seconds without one), so
  // a test ends where its script ends.
  struct OutOfKeys {};

  HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  // --- the script -----------------------------------------------------------
  // Pressed at the moment the program first waits after `at`, or at once
  // when at is 0 (the default: keys typed ahead).
  void press(KeyPress key, double at = 0);
  void press_code(std::uint8_t code, double at = 0) { press(KeyPress::character(code), at); }
  void press_scan(std::uint8_t scan_code, double at = 0) { press(KeyPress::special(scan_code), at); }
  // Every byte of text as a character key.
  void type(std::string_view text, double at = 0);
  std::size_t keys_left() const { return script_.size(); }
  double idle_limit = 120.0;

  // --- what the program did -------------------------------------------------
  double virtual_now = 0;
  TimeOfDay clock_time{12, 0, 0, 0};
  std::vector<ToneEvent> tones;
  std::vector<SpokenWord> spoken;  // every word handed to the voice
  std::vector<double> bells;
  int silences = 0;
  int status_byte = 0;                 // what the printer's status answers
  std::vector<std::string> printouts;  // finished printouts the printer took
  int printouts_to_refuse = 0;         // how many of the next printouts are refused
  std::vector<std::string> refused_printouts;
  int presents = 0;
  Picture last_picture{};
  std::vector<double> key_waits;  // virtual moments the program asked for a key

  // --- Host -----------------------------------------------------------------
  void present(const Picture& picture) override;
  std::optional<KeyPress> read_key(double deadline) override;
  double now() override { return virtual_now; }
  TimeOfDay time_of_day() override { return clock_time; }
  // The recording speaker and printer; a test host may hand out others that
  // pass on to these.
  Speaker& speaker() override { return speaker_; }
  Voice& voice() override { return voice_; }
  Printer& printer() override { return printer_; }
  void ring_bell() override;

 private:
  // Each tone with its virtual moment into tones, each silence counted.
  class RecordingSpeaker : public Speaker {
   public:
    explicit RecordingSpeaker(HeadlessHost& host) : host_(host) {}
    void start_tone(int frequency, double seconds) override;
    void silence() override;
    void drain() override {}

   private:
    HeadlessHost& host_;
  };
  // Each word with its virtual moment into spoken.
  class RecordingVoice : public Voice {
   public:
    explicit RecordingVoice(HeadlessHost& host) : host_(host) {}
    void say(std::string_view word) override {
      host_.spoken.push_back(SpokenWord{std::string(word), host_.virtual_now});
    }

   private:
    HeadlessHost& host_;
  };
  // Answers status_byte and keeps each printout in printouts, or refuses it
  // into refused_printouts while printouts_to_refuse lasts.
  class RecordingPrinter : public Printer {
   public:
    explicit RecordingPrinter(HeadlessHost& host) : host_(host) {}
    int status() override;
    bool print(std::string_view printout) override;

   private:
    HeadlessHost& host_;
  };

  std::deque<TimedKey> script_;
  double last_key_time_ = 0;
  RecordingSpeaker speaker_{*this};
  RecordingVoice voice_{*this};
  RecordingPrinter printer_{*this};
};

}  // namespace orthix
