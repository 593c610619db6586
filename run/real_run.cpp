// The order of the real run: signals before threads, the voice before the
// terminal (a voice that cannot speak is a line on the ordinary screen),
// and at the way out the speech before the tones' drain, the terminal's
// restore before the farewell, the history's word last.
#include "run/real_run.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "app/run_program.h"
#include "console/console.h"
#include "console/program_exit.h"
#include "platform/child_signal_mask.h"
#include "platform/history/history_location.h"
#include "platform/history/history_reading.h"
#include "platform/print/machine_printer.h"
#include "platform/sound/machine_speaker.h"
#include "platform/terminal/terminal_host.h"
#include "run/learner_and_day.h"
#include "run/word_choice.h"

namespace orthix {

RealRun::~RealRun() = default;

std::variant<std::unique_ptr<RealRun>, RunEnding> RealRun::open(const CommandLine& command) {
  // A sound device or printer that goes away (a pipe with no reader) must
  // be a failed write, not the end of the program.
  std::signal(SIGPIPE, SIG_IGN);
  reset_signal_mask_in_children();
  TerminalHost::take_signals();
  std::unique_ptr<RealRun> run(new RealRun);
  // Neither is opened here: the sound device opens at the first tone, and
  // the printer is looked up at every test of its status.
  run->speaker_ = make_machine_speaker();
  // Without --say or --dictation eSpeak NG is not even loaded.
  if (command.spoken != SpokenWords::off) {
    auto opened = EspeakVoice::open(command.voice, *run->speaker_);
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

void RealRun::report_history() {
  if (!history_) return;
  if (const auto why = history_->finish())
    std::fprintf(stderr, "orthix: the history could not be saved: %s\n", why->c_str());
}

int RealRun::run(ProgramRecord& record) {
  int status = 0;
  const char* farewell = nullptr;
  try {
    TerminalHost host(*speaker_, *printer_, voice());
    try {
      Console console(host);
      status = run_program(console, record, log());
    } catch (const ProgramExit& exit) {
      status = exit.status;
      farewell = exit.farewell;
    }
    // Every way out lets the sound already handed over play out; the wait is
    // bounded by the speaker, so a stuck device cannot hold the exit. The
    // words already said reach the device first.
    if (spoken_) spoken_->finish();
    speaker_->drain();
    host.restore();
    if (farewell != nullptr) std::printf("%s\n", farewell);
  } catch (const std::exception& error) {
    // The host is gone by now and the terminal given back.
    std::fprintf(stderr, "orthix: %s\n", error.what());
    status = 1;
  } catch (...) {
    std::fputs("orthix: stopped by an unexpected error\n", stderr);
    status = 1;
  }
  report_history();
  return status;
}

int run_drill(const CommandLine& command) {
  ProgramRecord record;
  auto words = choose_words(
      command, [&] { return read_scheduled_words(history_path(), learner_of(command)); }, local_today());
  if (const auto* ending = std::get_if<RunEnding>(&words)) return finish_with(*ending);
  record.words.own = std::move(std::get<std::optional<OwnWordList>>(words));
  if (command.speed) record.starting.speed = *command.speed;
  if (command.sound_on) record.starting.sound_off = *command.sound_on ? 0 : 1;
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0)
    return finish_with(RunEnding::refusal(1, "needs an interactive terminal on standard input and output"));
  record.spoken = command.spoken;
  auto opened = RealRun::open(command);
  if (const auto* ending = std::get_if<RunEnding>(&opened)) return finish_with(*ending);
  return std::get<std::unique_ptr<RealRun>>(opened)->run(record);
}

}  // namespace orthix
