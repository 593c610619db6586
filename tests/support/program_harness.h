// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Drives the console (or the whole program) on the headless host and reads
// cells back: the common fixture of the screen and whole-program tests.
#pragma once

#include <optional>
#include <string>

#include "app/run_program.h"
#include "console/console.h"
#include "console/program_exit.h"
#include "drill/drill.h"
#include "record/answer_log.h"
#include "record/program_record.h"
#include "tests/support/headless_host.h"
#include "tests/support/page_text.h"

namespace orthix::testing {

struct ProgramHarness {
  HeadlessHost host;
  Console console{host};
  ProgramRecord state;
  NoAnswerLog no_history;

  // The run's drill, made at its first use on the record as it stands then
  // (so a test sets the record's spoken words before it runs).
  Drill& drill() {
    if (!drill_) drill_.emplace(console, state.words, no_history, state.spoken);
    return *drill_;
  }

  // Runs the whole program until it ends (its exit status) or until it waits
  // for a key the script does not have (nullopt).
  std::optional<int> run() {
    try {
      return run_program(drill(), state);
    } catch (const HeadlessHost::OutOfKeys&) {
      return std::nullopt;
    } catch (const ProgramExit& e) {
      return e.status;
    }
  }

  // Runs any screen procedure the same way; true when it returned.
  template <typename F>
  bool call(F&& f) {
    try {
      f();
      return true;
    } catch (const HeadlessHost::OutOfKeys&) {
      return false;
    }
  }

  const Page& page(int n = 0) const { return console.screen().page(n); }
  const Cell& cell(int row, int column, int page_number = 0) const { return page(page_number).at(row, column); }

  // The characters of one row from column `from` to `to` (inclusive) as bytes.
  std::string text(int row, int from, int to, int page_number = 0) const {
    return page_text(page(page_number), row, from, to);
  }
  // A whole row at the current width.
  std::string row(int r, int page_number = 0) const { return text(r, 1, console.screen().width(), page_number); }

 private:
  std::optional<Drill> drill_;
};

}  // namespace orthix::testing
