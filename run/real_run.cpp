// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The order of the real run: signals before threads, the voice before the
// terminal (a voice that cannot speak is a line on the ordinary screen),
// and at the way out the speech before the tones' drain, the terminal's
// restore before the farewell, the history's word last; each wait of the
// way out bounded, and an ending signal meanwhile ends them at once.
#include "run/real_run.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/run_program.h"
#include "console/console.h"
#include "console/program_exit.h"
#include "console/shown_text.h"
#include "platform/child_signal_mask.h"
#include "platform/history/history_location.h"
#include "platform/history/history_reading.h"
#include "platform/print/machine_printer.h"
#include "platform/sound/machine_speaker.h"
#include "platform/terminal/terminal_host.h"
#include "platform/terminal/terminal_input.h"
#include "platform/unicode/utf8proc_unicode.h"
#include "platform/way_out.h"
#include "platform/window/window_host.h"
#include "run/learner_and_day.h"
#include "run/word_choice.h"
#include "run/words_in_locale.h"

namespace orthix {

namespace {

// From the last key or signal to the terminal given back, whatever the sound
// device does; then from there to the history's last word.
constexpr auto kTerminalBackWithin = std::chrono::milliseconds(400);
constexpr auto kHistoryWithin = std::chrono::milliseconds(500);

}  // namespace

RealRun::~RealRun() = default;

std::variant<std::unique_ptr<RealRun>, RunEnding> RealRun::open(const CommandLine& command,
                                                                const std::string& list_language) {
  // A sound device or printer that goes away (a pipe with no reader) must
  // be a failed write, not the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  reset_signal_mask_in_children();
  if (command.window) {
    WindowHost::take_signals();
  } else {
    TerminalHost::take_signals();
  }
  std::unique_ptr<RealRun> run(new RealRun);
  run->in_window_ = command.window;
  // Neither is opened here: the sound device opens at the first tone, and
  // the printer is looked up at every test of its status.
  run->speaker_ = make_machine_speaker();
  // Without --say or --dictation eSpeak NG is not even loaded.
  if (command.spoken != SpokenWords::off) {
    auto opened = EspeakVoice::open(command.voice, *run->speaker_, command.rate, WayOut::Clock::now, list_language);
    if (const auto* problem = std::get_if<std::string>(&opened)) return RunEnding::refusal(2, *problem);
    run->spoken_ = std::move(std::get<std::unique_ptr<EspeakVoice>>(opened));
    // A dictation is nothing without the sound; --say runs on without it,
    // as the tones do.
    if (command.spoken == SpokenWords::dictation && !run->speaker_->open_now())
      return RunEnding::refusal(2, "--dictation needs a sound device, and none opens");
  }
  run->printer_ = make_machine_printer();
  if (command.keep_history) run->history_.emplace(history_path(), learner_of(command));
  return run;
}

Voice& RealRun::voice() { return spoken_ ? static_cast<Voice&>(*spoken_) : no_voice_; }

AnswerLog& RealRun::log() { return history_ ? static_cast<AnswerLog&>(*history_) : no_history_; }

bool RealRun::ending_signal_came() {
  if (way_out_signal_ == 0) way_out_signal_ = TerminalInput::take_ending_signal();
  return way_out_signal_ != 0;
}

void RealRun::report_history(const WayOut& way_out) {
  if (!history_) return;
  if (const auto why = history_->finish(way_out)) std::fprintf(stderr, "orthix: %s\n", shown_line(*why).c_str());
}

int RealRun::run(ProgramRecord& record) {
  int status = 0;
  const char* farewell = nullptr;
  try {
    // The one host of the run: the window asked for, else the terminal.
    std::unique_ptr<WindowHost> window;
    std::unique_ptr<TerminalHost> terminal;
    Host* host = nullptr;
    if (in_window_) {
      auto opened = WindowHost::open(*speaker_, *printer_, voice());
      if (const auto* problem = std::get_if<std::string>(&opened)) throw std::runtime_error(*problem);
      window = std::move(std::get<std::unique_ptr<WindowHost>>(opened));
      host = window.get();
    } else {
      terminal = std::make_unique<TerminalHost>(*speaker_, *printer_, voice());
      host = terminal.get();
    }
    try {
      Console console(*host);
      console.hand_unicode(&utf8proc_unicode());
      status = run_program(console, record, log());
    } catch (const ProgramExit& exit) {
      status = exit.status;
      farewell = exit.farewell;
    }
    // Every way out lets the sound already handed over play out, the words
    // already said first, until the terminal is due back: a device that does
    // not take it has it dropped.
    const WayOut to_restore(WayOut::Clock::now() + kTerminalBackWithin, [this] { return ending_signal_came(); });
    if (spoken_) spoken_->finish(to_restore);
    speaker_->play_out(to_restore);
    if (terminal) terminal->restore();
    if (window) window->restore();
    if (farewell != nullptr) std::printf("%s\n", farewell);
  } catch (const std::exception& error) {
    // The host is gone by now and the terminal given back.
    std::fprintf(stderr, "orthix: %s\n", error.what());
    status = 1;
  } catch (...) {
    std::fputs("orthix: stopped by an unexpected error\n", stderr);
    status = 1;
  }
  // The history's last answers, within what is left of a second.
  report_history(WayOut(WayOut::Clock::now() + kHistoryWithin, [this] { return ending_signal_came(); }));
  if (status == 0 && way_out_signal_ != 0) status = 128 + way_out_signal_;
  return status;
}

namespace {

bool has_display() {
  return std::ranges::any_of(std::array{"WAYLAND_DISPLAY", "DISPLAY"}, [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
  });
}

}  // namespace

int run_drill(const CommandLine& command) {
  ProgramRecord record;
  // What was left out of the list is said once the terminal is back.
  std::vector<std::string> after_drill;
  const auto finish_saying = [&after_drill](int status) {
    for (const std::string& line : after_drill) print_notice(line);
    return status;
  };
  auto words = choose_words(
      command, [&] { return read_scheduled_words(history_path(), learner_of(command)); }, local_today(), print_notice,
      [&after_drill](const std::string& line) { after_drill.push_back(line); });
  if (const auto* ending = std::get_if<RunEnding>(&words)) return finish_with(*ending);
  record.words.own = std::move(std::get<std::optional<OwnWordList>>(words));
  record.words.capitals_count = command.capitals;
  if (command.speed) record.starting.speed = *command.speed;
  if (command.sound_on) record.starting.sound_off = *command.sound_on ? 0 : 1;
  // Started from a desktop's launcher there is no terminal, but a display:
  // the window opens there instead.
  CommandLine chosen = command;
  if (!chosen.window && (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0)) {
    if (!has_display())
      return finish_saying(
          finish_with(RunEnding::refusal(1, "needs an interactive terminal on standard input and output")));
    chosen.window = true;
  }
  // A one-byte locale that lacks a letter of the list is told before the
  // terminal is touched.
  if (!chosen.window && record.words.own) {
    if (const std::optional<std::string> lacking = words_the_locale_lacks(*record.words.own))
      return finish_with(RunEnding::refusal(2, *lacking));
  }
  record.spoken = command.spoken;
  const std::string list_language = record.words.own ? record.words.own->language : "";
  auto opened = RealRun::open(chosen, list_language);
  if (const auto* ending = std::get_if<RunEnding>(&opened)) return finish_saying(finish_with(*ending));
  return finish_saying(std::get<std::unique_ptr<RealRun>>(opened)->run(record));
}

}  // namespace orthix
