// ORTHIX: the real terminal, speaker and printer wired to the program.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string_view>

#include "record/program_record.h"
#include "app/run_program.h"
#include "console/console.h"
#include "console/program_exit.h"
#include "platform/real_devices.h"
#include "platform/terminal_host.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: orthix [--help | --version]\n"
    "\n"
    "ORTHIX is a spelling drill for the colour text screen: a word flashes in\n"
    "the middle of the screen, hides behind squares, and you type it.\n"
    "\n"
    "Keys: Up and Down or a digit, then Enter, choose from a menu; type a word\n"
    "or a number and press Enter; Q on a feedback screen ends the session;\n"
    "Ctrl-C while typing ends the program at once.\n"
    "It needs an interactive terminal of at least 80 x 25 characters.\n";

// --help and --version answer and end; anything else is refused.
// Returns the exit status when the program should not start.
int answer_arguments(int argc, char** argv, bool& start) {
  start = true;
  if (argc <= 1) return 0;
  const std::string_view argument = argv[1];
  start = false;
  if (argc == 2 && argument == "--help") {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    return 0;
  }
  if (argc == 2 && argument == "--version") {
    std::printf("orthix %s\n", ORTHIX_VERSION);
    return 0;
  }
  std::fprintf(stderr, "orthix: unknown argument '%s' (try 'orthix --help')\n", argc == 2 ? argv[1] : argv[argc - 1]);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool start = true;
  const int answered = answer_arguments(argc, argv, start);
  if (!start) return answered;

  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("orthix: needs an interactive terminal on standard input and output\n", stderr);
    return 1;
  }

  // Before the sound device can start a thread. A sound device or printer
  // that goes away (a pipe with no reader) must be a failed write, not the
  // end of the program.
  signal(SIGPIPE, SIG_IGN);
  orthix::TerminalHost::take_signals();
  std::unique_ptr<orthix::Speaker> speaker = orthix::open_speaker();
  std::unique_ptr<orthix::Printer> printer = orthix::open_printer();

  int status = 0;
  try {
    orthix::TerminalHost host(*speaker, *printer);
    try {
      orthix::Console console(host);
      orthix::ProgramRecord record;
      status = orthix::run_program(console, record);
    } catch (const orthix::ProgramExit& exit) {
      status = exit.status;
    }
    // Every way out lets the sound already handed over play out; the wait is
    // bounded by the speaker, so a stuck device cannot hold the exit.
    speaker->drain();
    host.restore();
  } catch (const std::exception& error) {
    // The host is gone by now and the terminal given back.
    std::fprintf(stderr, "orthix: %s\n", error.what());
    return 1;
  } catch (...) {
    std::fputs("orthix: stopped by an unexpected error\n", stderr);
    return 1;
  }
  return status;
}
