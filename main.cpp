// ORTHIX: the real terminal, speaker and printer wired to the program.
#include <langinfo.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/command_line.h"
#include "app/history_report.h"
#include "app/review_list.h"
#include "app/run_program.h"
#include "app/word_file.h"
#include "console/console.h"
#include "console/program_exit.h"
#include "console/voice.h"
#include "platform/child_signal_mask.h"
#include "platform/espeak_voice.h"
#include "platform/history_location.h"
#include "platform/real_devices.h"
#include "platform/sqlite_history.h"
#include "platform/terminal_host.h"
#include "record/program_record.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: orthix [--words FILE | --review] [--no-history]\n"
    "              [--say | --dictation] [--voice NAME]\n"
    "       orthix --history [--csv]\n"
    "       orthix --help | --version | --print-words | --voices\n"
    "\n"
    "ORTHIX is a spelling drill for the colour text screen: a word flashes in\n"
    "the middle of the screen, hides behind squares, and you type it.\n"
    "\n"
    "  --words FILE    drill the words of FILE instead of the built-in list:\n"
    "                  UTF-8 text, one word or short phrase (1 to 13 letters,\n"
    "                  apostrophes, hyphens, single blanks) a line; blank lines\n"
    "                  and lines starting with # are skipped\n"
    "  --review        drill the words that still go wrong: missed once and\n"
    "                  not spelled right twice in a row since\n"
    "  --no-history    keep no history of this run's answers\n"
    "  --say           say each word aloud as it flashes (eSpeak NG)\n"
    "  --dictation     say each word instead of showing it; F5 while typing\n"
    "                  says it again; needs a sound device\n"
    "  --voice NAME    the eSpeak NG voice for --say or --dictation (default:\n"
    "                  the locale's language when there is one, else English)\n"
    "  --voices        list the eSpeak NG voices\n"
    "  --history       the sessions so far, a chart of the last 20 and the\n"
    "                  words missed most; with --csv every answer as CSV\n"
    "  --print-words   write the built-in list, one word a line\n"
    "  --help          this text\n"
    "  --version       the version\n"
    "\n"
    "Keys: Up and Down or a digit, then Enter, choose from a menu; type a word\n"
    "or a number and press Enter; Q on a feedback screen ends the session;\n"
    "Ctrl-C while typing ends the program at once. Spoken words are heard\n"
    "even with the sound switched off in the menu, which silences the tones.\n"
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

// --history and --history --csv; status 1 when the history cannot be read.
int show_history(bool csv) {
  auto rows = orthix::read_history(orthix::history_path());
  if (const auto* why = std::get_if<std::string>(&rows)) {
    std::fprintf(stderr, "orthix: the history cannot be read: %s\n", why->c_str());
    return 1;
  }
  const auto& history = std::get<orthix::HistoryRows>(rows);
  if (csv) return answer(orthix::history_csv(history));
  std::setlocale(LC_CTYPE, "");
  const bool blocks = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  return answer(orthix::history_listing(history, blocks));
}

// The words to review as an own list, or the exit status when there is no
// drill to run (nothing to review: 0).
std::variant<orthix::OwnWordList, int> review_words() {
  auto rows = orthix::read_history(orthix::history_path());
  if (const auto* why = std::get_if<std::string>(&rows)) {
    std::fprintf(stderr, "orthix: the history cannot be read: %s\n", why->c_str());
    return 1;
  }
  auto list = orthix::review_list(std::get<orthix::HistoryRows>(rows));
  if (const auto* why = std::get_if<std::string>(&list)) {
    std::fprintf(stderr, "orthix: %s\n", why->c_str());
    return 1;
  }
  auto& due = std::get<std::optional<orthix::OwnWordList>>(list);
  if (!due) return answer(orthix::nothing_to_review(std::get<orthix::HistoryRows>(rows)));
  return std::move(*due);
}

// --voices: one voice a line, its language (what --voice takes) and name.
int list_voices() {
  auto voices = orthix::EspeakVoice::voices();
  if (const auto* problem = std::get_if<std::string>(&voices)) {
    std::fprintf(stderr, "orthix: %s\n", problem->c_str());
    return 2;
  }
  std::string text;
  for (const orthix::VoiceEntry& v : std::get<std::vector<orthix::VoiceEntry>>(voices)) {
    text += v.language;
    text.append(v.language.size() < 15 ? 15 - v.language.size() : 1, ' ');
    text += v.name + "\n";
  }
  return answer(text);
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
  if (command.action == Action::history) return show_history(command.csv);
  if (command.action == Action::voices) return list_voices();

  orthix::ProgramRecord record;
  if (command.words_file) {
    auto loaded = orthix::load_word_file(*command.words_file);
    if (const auto* refusal = std::get_if<std::string>(&loaded)) {
      std::fprintf(stderr, "orthix: %s\n", refusal->c_str());
      return 2;
    }
    record.words.own = std::move(std::get<orthix::OwnWordList>(loaded));
  }
  if (command.review) {
    auto review = review_words();
    if (const int* status = std::get_if<int>(&review)) return *status;
    record.words.own = std::move(std::get<orthix::OwnWordList>(review));
  }

  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    std::fputs("orthix: needs an interactive terminal on standard input and output\n", stderr);
    return 1;
  }

  // Before the sound device can start a thread. A sound device or printer
  // that goes away (a pipe with no reader) must be a failed write, not the
  // end of the program.
  signal(SIGPIPE, SIG_IGN);
  orthix::reset_signal_mask_in_children();
  orthix::TerminalHost::take_signals();
  // Neither is opened here: the sound device opens at the first tone, and
  // the printer is looked up at every test of its status.
  std::unique_ptr<orthix::SpeakerOnDemand> speaker = orthix::open_speaker();
  // The spoken words' voice is ready before the terminal is touched, so a
  // voice that cannot speak is a line on the ordinary screen. Without
  // --say or --dictation eSpeak NG is not even loaded.
  record.spoken = command.spoken;
  orthix::NoVoice no_voice;
  std::unique_ptr<orthix::EspeakVoice> spoken;
  if (command.spoken != orthix::SpokenWords::off) {
    auto opened = orthix::EspeakVoice::open(command.voice, *speaker);
    if (const auto* problem = std::get_if<std::string>(&opened)) {
      std::fprintf(stderr, "orthix: %s\n", problem->c_str());
      return 2;
    }
    spoken = std::move(std::get<std::unique_ptr<orthix::EspeakVoice>>(opened));
    // A dictation is nothing without the sound; --say runs on without it,
    // as the tones do.
    if (command.spoken == orthix::SpokenWords::dictation && !speaker->open_now()) {
      std::fputs("orthix: --dictation needs a sound device, and none opens\n", stderr);
      return 2;
    }
  }
  orthix::Voice& voice = spoken ? static_cast<orthix::Voice&>(*spoken) : no_voice;
  std::unique_ptr<orthix::Printer> printer = orthix::open_printer();
  orthix::NoAnswerLog no_history;
  std::optional<orthix::SqliteHistory> history;
  if (command.keep_history) history.emplace(orthix::history_path());
  orthix::AnswerLog& log = history ? static_cast<orthix::AnswerLog&>(*history) : no_history;
  // Said once the terminal is given back, whichever way the run ended.
  const auto report_history = [&history] {
    if (!history) return;
    if (const auto why = history->finish())
      std::fprintf(stderr, "orthix: the history could not be saved: %s\n", why->c_str());
  };

  int status = 0;
  const char* farewell = nullptr;
  try {
    orthix::TerminalHost host(*speaker, *printer, voice);
    try {
      orthix::Console console(host);
      status = orthix::run_program(console, record, log);
    } catch (const orthix::ProgramExit& exit) {
      status = exit.status;
      farewell = exit.farewell;
    }
    // Every way out lets the sound already handed over play out; the wait is
    // bounded by the speaker, so a stuck device cannot hold the exit. The
    // words already said reach the device first.
    if (spoken) spoken->finish();
    speaker->drain();
    host.restore();
    if (farewell != nullptr) std::printf("%s\n", farewell);
  } catch (const std::exception& error) {
    // The host is gone by now and the terminal given back.
    std::fprintf(stderr, "orthix: %s\n", error.what());
    report_history();
    return 1;
  } catch (...) {
    std::fputs("orthix: stopped by an unexpected error\n", stderr);
    report_history();
    return 1;
  }
  report_history();
  return status;
}
