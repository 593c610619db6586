// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The built program drilling a one-word file with its history in a
// temporary state folder, driven screen by screen in a real terminal, and
// what it kept read back.
//
//   TemporaryState state; QuietDevices devices; const OneWordFile words(state);
//   HistoryDrill d(history_drill_options(devices, state, words));
//   d.begin(2); d.answer("knight"); d.go_on(); d.answer("night");
//   d.terminal().signal(SIGTERM);
//   const HistoryRows rows = read_back(state);
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "record/history_rows.h"
#include "tests/platform/support/pty_terminal.h"
#include "tests/platform/support/quiet_devices.h"
#include "tests/platform/support/temporary_state.h"

namespace orthix::testing {

// The user nobody, as a test run by root runs the program.
inline constexpr int kUnprivilegedId = 65534;

// A word file of one word, so every pass asks "knight".
class OneWordFile {
 public:
  explicit OneWordFile(const TemporaryState& state);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The program over the one-word file, recording into `state`; as nobody
// when `unprivileged` and the test runs as root.
PtyTerminal::Options history_drill_options(const QuietDevices& devices, const TemporaryState& state,
                                           const OneWordFile& words, bool unprivileged = false);

// Drives one program through a session: each step waits for its screen (a
// failed wait fails the test).
class HistoryDrill {
 public:
  explicit HistoryDrill(PtyTerminal::Options options) : t_(std::move(options)) {}
  PtyTerminal& terminal() { return t_; }

  // From the title through Begin and the count prompt.
  void begin(int count);
  // Types the entry at the prompt and waits for the judged screen.
  void answer(const std::string& entry);
  // Any other key on the judged screen: the next pass, or the results.
  void go_on() { t_.send(" "); }
  // After the last answer: on to the results screen.
  void to_results();

 private:
  PtyTerminal t_;
};

// The history as the program left it (a failure of the test when it cannot
// be read).
HistoryRows read_back(const TemporaryState& state);

// The typed answers of one session and whether each was right.
std::vector<std::pair<std::string, bool>> answers_of(const HistoryRows& rows, std::int64_t session);

// What the program wrote after it gave the terminal back (the restore ends
// with leaving the alternate screen).
std::string after_restore(const PtyTerminal& t);
// Its text: the terminal's own sequences of the restore and lone carriage
// returns left out.
std::string printed_after_restore(const PtyTerminal& t);

}  // namespace orthix::testing
