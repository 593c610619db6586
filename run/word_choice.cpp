// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// --words reads its file; --review reads the history only when it is asked.
#include "run/word_choice.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "app/review_as_own_list.h"
#include "app/word_file.h"
#include "console/shown_text.h"
#include "platform/lists/kvtml_reader.h"
#include "platform/lists/list_folders.h"
#include "platform/unicode/utf8proc_unicode.h"

namespace orthix {

namespace {

// Settles which words the drill asks: those due for review, those of a named list, or an empty
// optional when the command asks for neither. Review goes from the history through the choice of
// due words to an own list, while --words goes through load_named_list, which --check shares. A
// RunEnding in place of a list means that the run stops there, with status 0 when merely nothing
// is due.
std::variant<std::optional<OwnWordList>, RunEnding> due_words(const HistoryReader& read_history, std::int64_t today,
                                                              const Notice& notice) {
  auto scheduled = read_history();
  if (const auto* why = std::get_if<std::string>(&scheduled))
    return RunEnding::refusal(1, "the history cannot be read: " + *why);
  const ReviewChoice choice = words_to_review(std::get<std::vector<WordStanding>>(scheduled), today);
  std::vector<std::string> left_out;
  auto list = review_as_own_list(choice.due, utf8proc_unicode(), &left_out);
  if (const auto* why = std::get_if<std::string>(&list)) return RunEnding::refusal(1, *why);
  if (!left_out.empty()) {
    const std::size_t n = left_out.size();
    // Quotes only the first word left out: with three it says "3 words" and puts "; ..." after
    // that one.
    notice("--review leaves out " + std::to_string(n) + (n == 1 ? " word" : " words") +
           " of the history that cannot be asked (" + left_out.front() + (n > 1 ? "; ..." : "") + ")");
  }
  auto& due = std::get<std::optional<OwnWordList>>(list);
  // Having nothing due is an answer, not a refusal: status 0 sends the text to standard output.
  if (!due) return RunEnding{0, nothing_to_review(choice, today)};
  // due is a reference into list, so without the move the words would be copied.
  return std::move(due);
}

}  // namespace

void print_notice(const std::string& line) { std::fputs(shown_line("orthix: " + line + "\n").c_str(), stderr); }

// --review is tested first and wins over --words. What a file leaves out goes to after_drill, not
// notice, so that the caller can hold it back until the screen is free.
std::variant<std::optional<OwnWordList>, RunEnding> choose_words(const CommandLine& command,
                                                                 const HistoryReader& read_history, std::int64_t today,
                                                                 const Notice& notice, const Notice& after_drill) {
  if (command.review) return due_words(read_history, today, notice);
  if (!command.words_file) return std::optional<OwnWordList>{};
  auto loaded = load_named_list(*command.words_file, command.language);
  if (const auto* refusal = std::get_if<std::string>(&loaded)) return RunEnding::refusal(2, *refusal);
  auto& words = std::get<LoadedWordFile>(loaded);
  if (!words.left_out.empty()) after_drill(words.left_out);
  return std::optional<OwnWordList>(std::move(words.list));
}

std::variant<LoadedWordFile, std::string> load_named_list(const std::string& file,
                                                          const std::optional<std::string>& language) {
  WordFileOptions options;
  options.language = language;
  options.read_xml = read_kvtml;
  std::string path = file;
  // A name that is no file may be one of the machine's lists.
  std::error_code error;
  // An existing file wins over a list of the same name. If the test itself fails, the lookup is
  // skipped and load_word_file gets the path unchanged.
  if (!std::filesystem::exists(path, error) && !error) {
    if (auto found = find_list(path, list_folders())) {
      // The name must be saved before path is overwritten with the found file's path.
      options.name = path;
      options.folder_language = found->folder_language;
      path = found->path;
    }
  }
  return load_word_file(path, utf8proc_unicode(), options);
}

}  // namespace orthix
