// ORTHIX: the real terminal, speaker and printer wired to the program.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/run_program.h"
#include "app/word_file.h"
#include "record/program_record.h"
#include "console/console.h"
#include "console/program_exit.h"
#include "platform/real_devices.h"
#include "platform/terminal_host.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: orthix [--words FILE]\n"
    "       orthix --help | --version | --print-words\n"
    "\n"
    "ORTHIX is a spelling drill for the colour text screen: a word flashes in\n"
    "the middle of the screen, hides behind squares, and you type it.\n"
    "\n"
    "  --words FILE    drill the words of FILE instead of the built-in list:\n"
    "                  UTF-8 text, one word or short phrase (1 to 13 letters,\n"
    "                  apostrophes, hyphens, single blanks) a line; blank lines\n"
    "                  and lines starting with # are skipped\n"
    "  --print-words   write the built-in list, one word a line\n"
    "  --help          this text\n"
    "  --version       the version\n"
    "\n"
    "Keys: Up and Down or a digit, then Enter, choose from a menu; type a word\n"
    "or a number and press Enter; Q on a feedback screen ends the session;\n"
    "Ctrl-C while typing ends the program at once.\n"
    "It needs an interactive terminal of at least 80 x 25 characters.\n";

// An answer that ends the program at once; 1 when it could not be written.
int answer(const std::string& text) {
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) != 0 || !written || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "orthix: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

std::string built_in_words() {
  orthix::WordList list;
  std::string text;
  for (int n = 1; n <= orthix::WordList::kWordCount; ++n) text += list.next_word() + "\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const auto parsed = orthix::parse_command_line(arguments);
  if (const auto* refusal = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "orthix: %s\n", refusal->c_str());
    return 2;
  }
  const orthix::CommandLine& command = std::get<orthix::CommandLine>(parsed);
  using Action = orthix::CommandLine::Action;
  if (command.action == Action::help) return answer(std::string(kUsage));
  if (command.action == Action::version) return answer(std::string("orthix ") + ORTHIX_VERSION + "\n");
  if (command.action == Action::print_words) return answer(built_in_words());

  orthix::ProgramRecord record;
  if (command.words_file) {
    auto loaded = orthix::load_word_file(*command.words_file);
    if (const auto* refusal = std::get_if<std::string>(&loaded)) {
      std::fprintf(stderr, "orthix: %s\n", refusal->c_str());
      return 2;
    }
    record.words.own = std::move(std::get<orthix::OwnWordList>(loaded));
  }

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
  const char* farewell = nullptr;
  try {
    orthix::TerminalHost host(*speaker, *printer);
    try {
      orthix::Console console(host);
      status = orthix::run_program(console, record);
    } catch (const orthix::ProgramExit& exit) {
      status = exit.status;
      farewell = exit.farewell;
    }
    // Every way out lets the sound already handed over play out; the wait is
    // bounded by the speaker, so a stuck device cannot hold the exit.
    speaker->drain();
    host.restore();
    if (farewell != nullptr) std::printf("%s\n", farewell);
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
