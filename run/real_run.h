// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The real run: this machine's speaker, voice, printer and history, opened
// once before the terminal is touched, the terminal host over them, and the
// way out that finishes each once, in that order.
#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "app/command_line.h"
#include "console/printer.h"
#include "console/voice.h"
#include "platform/history/sqlite_history.h"
#include "platform/sound/espeak_voice.h"
#include "platform/sound/speaker_on_demand.h"
#include "platform/way_out.h"
#include "record/answer_log.h"
#include "record/program_record.h"
#include "run/run_ending.h"

namespace orthix {

class RealRun {
 public:
  // The parts the command line asks for, or why the run cannot start (a
  // voice that cannot speak, a dictation without a sound device: status 2).
  // Takes the process's signals first, before any part can start a thread.
  // The voice follows the list's language when --voice names none.
  static std::variant<std::unique_ptr<RealRun>, RunEnding> open(const CommandLine& command,
                                                                const std::string& list_language = "");

  // The program on the terminal (or in its window) from the title to the way
  // out: the sound already handed over plays out, the terminal is given back, then the
  // farewell and the history's word are written. The exit status.
  int run(ProgramRecord& record);

  ~RealRun();
  RealRun(const RealRun&) = delete;
  RealRun& operator=(const RealRun&) = delete;

 private:
  RealRun() = default;
  Voice& voice();
  AnswerLog& log();
  // The line after the terminal is given back when the history could not be
  // kept whole.
  void report_history(const WayOut& way_out);
  // An ending signal came during the way out (it is kept for the status).
  bool ending_signal_came();

  bool in_window_ = false;  // the window host rather than the terminal's
  // Declared in the order they are opened; the host comes last, in run().
  std::unique_ptr<SpeakerOnDemand> speaker_;  // opens the sound device at the first sound
  std::unique_ptr<EspeakVoice> spoken_;       // only for --say and --dictation
  NoVoice no_voice_;
  std::unique_ptr<Printer> printer_;  // looked up at every status test
  std::optional<SqliteHistory> history_;
  NoAnswerLog no_history_;
  int way_out_signal_ = 0;
};

// Everything after the immediate answers: the words chosen, an interactive
// terminal checked for (or a display, for the window), the parts opened, the program run. The exit status.
int run_drill(const CommandLine& command);

}  // namespace orthix
