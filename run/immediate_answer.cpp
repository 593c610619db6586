// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The usage text, the version, the built-in list, the history's report and
// the voices, each made whole before anything is written.
#include "run/immediate_answer.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/history_report.h"
#include "app/learners_listing.h"
#include "app/lists_listing.h"
#include "app/word_file.h"
#include "console/shown_text.h"
#include "platform/history/history_location.h"
#include "platform/history/history_reading.h"
#include "platform/lists/kvtml_reader.h"
#include "platform/lists/list_folders.h"
#include "platform/sound/espeak_voice.h"
#include "platform/unicode/utf8proc_unicode.h"
#include "record/word_list.h"
#include "run/learner_and_day.h"
#include "run/word_choice.h"

namespace orthix {

namespace {

// Turns each command-line request that needs no drill into a RunEnding, an exit status with its
// text. The dispatcher at the end picks a handler by the command's action. Handlers that read the
// history, a list or the voices get back either a value or a problem, and make the one into a
// listing and the other into a refusal. The CSV export differs: it writes to standard output
// itself, block by block, and returns an empty text, so that only the final check in finish_with
// can turn a failed write into a failing status.
constexpr std::string_view kUsage =
    "Usage: orthix [--learner NAME] [--words FILE [--language CODE] | --review]\n"
    "              [--no-history] [--capitals] [--say | --dictation] [--voice NAME]\n"
    "              [--rate WPM] [--speed N] [--sound on|off] [--window]\n"
    "       orthix --history [--csv] [--learner NAME]\n"
    "       orthix --help | --version | --print-words | --voices | --learners |\n"
    "              --lists\n"
    "       orthix --check FILE\n"
    "\n"
    "ORTHIX is a spelling drill for the colour text screen: a word flashes in\n"
    "the middle of the screen, hides behind squares, and you type it.\n"
    "\n"
    "  --learner NAME  who is practising (1 to 40 letters, digits, blanks, '.',\n"
    "                  '_' or '-'); the answers are kept, shown and reviewed\n"
    "                  for that learner alone; without it, the login name\n"
    "  --words FILE    drill the words of FILE instead of the built-in list:\n"
    "                  UTF-8 text, one word or short phrase (1 to 13 letters,\n"
    "                  apostrophes, hyphens, single blanks) a line; blank lines\n"
    "                  and lines starting with # are skipped; after a tab a\n"
    "                  line may give a sentence with the word, for --dictation.\n"
    "                  Or a KVTML file (KDE's Parley, KWordQuiz), each entry's\n"
    "                  comment its sentence, entries it cannot ask left out;\n"
    "                  or a list's name from --lists (fr/animals). Pasted text\n"
    "                  is mended: curly quotes, odd spaces, invisible\n"
    "                  characters, dashes between letters, numbering, a\n"
    "                  trailing comma; entries separated by commas or\n"
    "                  semicolons are several entries\n"
    "  --language CODE with --words, a KVTML file's words in that language\n"
    "                  (fr, en_GB; default: the file's first language)\n"
    "  --review        drill the learner's words that are due, most overdue\n"
    "                  first: a missed word is due at once, and after each\n"
    "                  right answer when due it waits longer (1, 3, 7, 16 days)\n"
    "                  until it is learnt; a miss starts it again\n"
    "  --capitals      with --words or --review: an answer is right only with\n"
    "                  the capitals the list writes (accents always count)\n"
    "  --no-history    keep no history of this run's answers\n"
    "  --say           say each word aloud as it flashes (eSpeak NG)\n"
    "  --dictation     say each word instead of showing it (a word with a\n"
    "                  sentence: the word, the sentence, the word again); F5\n"
    "                  while typing says it again; needs a sound device\n"
    "  --voice NAME    the eSpeak NG voice for --say or --dictation (default:\n"
    "                  the locale's language when there is one, else English);\n"
    "                  a variant after +, such as en+f3\n"
    "  --rate WPM      speak at WPM words a minute, 80 to 450 (default:\n"
    "                  eSpeak NG's own)\n"
    "  --speed N       start at speed N, 1 (shortest flash) to 100 (default 50)\n"
    "  --sound off     start with the tones off (--sound on: the default)\n"
    "  --voices        list the eSpeak NG voices\n"
    "  --window        show the PC screen in a window of its own (SDL2) instead\n"
    "                  of the terminal; Alt+Enter or F11 toggles full screen,\n"
    "                  closing the window ends the program (answers kept)\n"
    "  --history       the learner's latest sessions, a chart of the last 20,\n"
    "                  the words waiting in each box of the review and the\n"
    "                  words missed most; with --csv every answer as CSV\n"
    "  --learners      the learners, their sessions and the words due today\n"
    "  --lists         the word lists this machine has (KVTML lists in\n"
    "                  $XDG_DATA_DIRS/apps/kvtml, such as kdeedu-kvtml-data's,\n"
    "                  and your own in $XDG_DATA_HOME/orthix/lists): name,\n"
    "                  title, language, entries and those the drill can ask\n"
    "  --check FILE    say whether FILE (or a list's name) can be used and what\n"
    "                  was mended, or list every problem, without the drill\n"
    "  --print-words   write the built-in list, one word a line\n"
    "  --help          this text\n"
    "  --version       the version\n"
    "\n"
    "Keys: Up and Down or a digit, then Enter, choose from a menu; type a word\n"
    "or a number and press Enter; Q on a feedback screen ends the session;\n"
    "Ctrl-C while typing ends the program at once. Spoken words are heard\n"
    "even with the sound switched off in the menu, which silences the tones.\n"
    "It needs an interactive terminal of at least 80 x 25 characters, or a\n"
    "desktop: started without a terminal while a display is there, it opens\n"
    "its window, as the desktop menu's entry does.\n";

// Draws from a fresh WordList, so the words come in the order its next_word hands them out,
// kWordCount of them, each ended by a newline.
std::string built_in_words() {
  WordList list;
  std::string text;
  for (int n = 1; n <= WordList::kWordCount; ++n) text += list.next_word() + "\n";
  return text;
}

// Every answer of the learner written out as it is read, in blocks: memory
// stays flat however long the history is. An error writing is found by the
// ending's check of standard output.
// On a terminal the CSV is shown, not stored: nothing in it may act on the
// terminal.
RunEnding stream_csv(const std::string& learner) {
  // Decided once, because the header, the session columns and the answer lines must all be made
  // for the same destination.
  const CsvFor where = isatty(STDOUT_FILENO) != 0 ? CsvFor::terminal : CsvFor::file;
  std::string block = history_csv_header(where);
  // 65536 bytes. The size is tested after a line is appended, so a block can run over by part of
  // that line.
  constexpr std::size_t kBlock = std::size_t{64} * 1024;
  bool written = true;
  // A failure sticks: once one fwrite falls short, written stays false and later calls write
  // nothing, though they still empty the block so that it cannot grow. The result is handed on to
  // stream_answers as the callback's own.
  auto flush = [&] {
    written = written && std::fwrite(block.data(), 1, block.size(), stdout) == block.size();
    block.clear();
    return written;
  };
  // Kept across rows, so that a session's columns are made once and reused for each of its
  // following answers.
  CsvSessionColumns columns;
  const auto why = stream_answers(history_path(), learner, [&](const SessionRow& session, const AnswerRow& answer) {
    // Rebuilt when the session changes. The test for empty columns covers the first row, whose
    // session id could equal the one a new CsvSessionColumns starts with.
    if (columns.id != session.id || columns.after.empty()) columns = csv_session_columns(session, where);
    append_csv_line(block, columns, answer, where);
    // Below the limit the row only stays in the block: at 65535 bytes reading goes on without a
    // write, at 65536 flush runs and its result decides.
    return block.size() < kBlock || flush();
  });
  // Blocks flushed before the reading failed have already gone to stdout; what is still in the
  // block is not written.
  if (why) return RunEnding::refusal(1, "the history cannot be read: " + *why);
  // Writes the last, partly filled block. For a learner without answers that is the header alone.
  flush();
  // The text is empty because the rows are already handed to stdout. finish_with still flushes the
  // stream and tests ferror, so an earlier short write ends in status 1.
  return {0, ""};
}

// Status 1 when the history cannot be read.
RunEnding show_history(const CommandLine& command) {
  // The CSV branches off before the summary is read, so an export never pays for the summary.
  const std::string learner = learner_of(command);
  if (command.csv) return stream_csv(learner);
  auto summary = read_learner_summary(history_path(), learner, local_today());
  if (const auto* why = std::get_if<std::string>(&summary))
    return RunEnding::refusal(1, "the history cannot be read: " + *why);
  // The chart's blocks where the locale's terminal can show them.
  std::setlocale(LC_CTYPE, "");
  // nl_langinfo answers for the current locale, and a program starts in the "C" locale, so without
  // the setlocale just above a UTF-8 terminal would not be recognised. Only LC_CTYPE is taken from
  // the environment; number formatting stays as it was.
  const bool blocks = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  return {0, history_listing(std::get<HistorySummary>(summary), blocks)};
}

// Covers all learners in the history, so --learner plays no part here. The day is passed in
// because which words are due depends on it.
RunEnding show_learners() {
  auto learners = read_learners(history_path(), local_today());
  if (const auto* why = std::get_if<std::string>(&learners))
    return RunEnding::refusal(1, "the history cannot be read: " + *why);
  return {0, learners_listing(std::get<std::vector<LearnerSummary>>(learners))};
}

// Every list of the machine's list folders, each read as --words reads it.
RunEnding show_lists() {
  // Kept in a variable because it serves twice: for the search, and for naming the searched
  // folders at the end, even when no list was found.
  const std::vector<ListFolder> folders = list_folders();
  std::vector<ListedList> listed;
  // A list that cannot be read or used does not stop the loop; it is listed with its refusal in
  // place of a reading.
  for (FoundList& found : find_lists(folders)) {
    // Only the name and the folder's language are moved out of found; its path must stay intact,
    // since the reading and the refusals below use it.
    ListedList list{std::move(found.name), std::move(found.folder_language), std::string()};
    auto bytes = read_list_file(found.path);
    if (const auto* problem = std::get_if<WordListProblem>(&bytes)) {
      list.read = word_file_refusal(found.path, *problem);
    } else {
      auto read = read_list(std::get<std::string>(bytes), utf8proc_unicode(), read_kvtml, std::nullopt);
      if (const auto* refusal = std::get_if<WordListProblem>(&read)) {
        // The listing gives each list one line: the first problem and how many more.
        WordListProblem first{refusal->line, refusal->message, refusal->column};
        // Adds the problems held in further to those only counted in untold: 3 and 2 give " (and 5
        // more)", and a lone problem gets no suffix.
        if (const std::size_t more = refusal->further.size() + refusal->untold; more > 0)
          first.message += " (and " + std::to_string(more) + " more)";
        list.read = word_file_refusal(found.path, first);
      } else {
        list.read = std::move(std::get<ListReading>(read));
      }
    }
    listed.push_back(std::move(list));
  }
  std::string where;
  // The separator goes before each folder but the first: /a and /b become "/a, /b".
  for (const ListFolder& folder : folders) where += (where.empty() ? "" : ", ") + folder.path;
  return {0, lists_listing(listed, where)};
}

// Whether a list can be used, and what was mended of it: status 2 with its
// problems when not.
RunEnding check_list(const std::string& file) {
  // Goes through the same loader as --words, so a list's name works as well as a path; no language
  // is asked for.
  auto loaded = load_named_list(file, std::nullopt);
  if (const auto* refusal = std::get_if<std::string>(&loaded)) return RunEnding::refusal(2, *refusal);
  const auto& words = std::get<LoadedWordFile>(loaded);
  const std::size_t n = words.list.words.size();
  // One word gives "1 word ready in", twelve give "12 words ready in". The file name passes
  // through shown_text here because finish_with filters refusals only and writes an answer's text
  // as it stands.
  std::string text = std::to_string(n) + (n == 1 ? " word" : " words") + " ready in " + shown_text(file);
  if (!words.mended.empty()) text += " (mended: " + words.mended + ")";
  text += "\n";
  // Entries left out do not make the check fail: they get a line of their own and the status stays
  // 0.
  if (!words.left_out.empty()) text += shown_line(words.left_out + "\n");
  return {0, text};
}

// One voice a line: its language (what --voice takes) and name.
RunEnding list_voices() {
  // A problem with the voices ends in status 2, as a list that cannot be used does, while an
  // unreadable history gives 1.
  auto voices = EspeakVoice::voices();
  if (const auto* problem = std::get_if<std::string>(&voices)) return RunEnding::refusal(2, *problem);
  std::string text;
  for (const VoiceEntry& v : std::get<std::vector<VoiceEntry>>(voices)) {
    text += v.language;
    // Pads the language to 15 bytes so that the names line up: "en" gets 13 blanks. At 15 bytes or
    // more one blank still parts the two, and the test before the subtraction keeps the unsigned
    // difference from wrapping round.
    text.append(v.language.size() < 15 ? 15 - v.language.size() : 1, ' ');
    text += v.name + "\n";
  }
  return {0, text};
}

}  // namespace

// An empty result sends the caller on to the drill; a RunEnding is still to be given to
// finish_with, which writes its text and settles the exit status.
std::optional<RunEnding> immediate_answer(const CommandLine& command) {
  using Action = CommandLine::Action;
  switch (command.action) {
    case Action::run:
      return std::nullopt;
    case Action::help:
      return RunEnding{0, std::string(kUsage)};
    case Action::version:
      return RunEnding{0, std::string("orthix ") + ORTHIX_VERSION + "\n"};
    case Action::print_words:
      return RunEnding{0, built_in_words()};
    case Action::history:
      return show_history(command);
    case Action::learners:
      return show_learners();
    case Action::voices:
      return list_voices();
    case Action::lists:
      return show_lists();
    case Action::check:
      // check_file is dereferenced without a test, so it must hold a value whenever the action is
      // check.
      return check_list(*command.check_file);
  }
  // Each case above returns, so only a value without a case gets here, and it is treated like run.
  return std::nullopt;
}

}  // namespace orthix
