// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Reading the word file (see word_file.h): at most one byte more than the
// largest file accepted is read, so a huge file costs nothing.
#include "app/word_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include <cerrno>
#include <cstring>

#include "console/shown_text.h"
#include "record/content_hash.h"

namespace orthix {
namespace {

// The descriptor, closed at the end of the read.
class OpenFile {
 public:
  explicit OpenFile(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// What a name that is not a regular file is, for the refusal.
const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a device or terminal";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

std::string word_file_refusal(std::string_view path, const WordListProblem& problem) {
  if (!problem.further.empty() || problem.untold > 0) {
    const std::size_t n = 1 + problem.further.size() + problem.untold;
    std::string lines = shown_text(path) + ": " + std::to_string(n) + " problems\nline " +
                        std::to_string(problem.line) + ": " + problem.message;
    for (const LineProblem& further : problem.further)
      lines += "\nline " + std::to_string(further.line) + ": " + further.message;
    if (problem.untold > 0) lines += "\nand " + std::to_string(problem.untold) + " more";
    return lines;
  }
  std::string line = shown_text(path);
  if (problem.line != 0) line += ":" + std::to_string(problem.line);
  if (problem.line != 0 && problem.column != 0) line += ":" + std::to_string(problem.column);
  return line + ": " + problem.message;
}

std::variant<std::string, WordListProblem> read_list_file(const std::string& path) {
  // Opened without waiting, so a FIFO without a writer does not hold the
  // start; it is refused below.
  const OpenFile file(path);
  if (file.fd() < 0) return WordListProblem{0, std::strerror(errno)};
  struct stat about {};
  if (fstat(file.fd(), &about) != 0) return WordListProblem{0, std::strerror(errno)};
  if (!S_ISREG(about.st_mode)) {
    return WordListProblem{0, std::string("is ") + kind_of(about.st_mode) + ", not a word file"};
  }
  std::string bytes(kLargestWordFile + 1, '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(file.fd(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return WordListProblem{0, std::strerror(errno)};
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

namespace {

std::variant<ListEntries, WordListProblem> no_xml_reader(std::string_view /*bytes*/,
                                                         const std::optional<std::string>& /*language*/) {
  return WordListProblem{0, "is an XML file, which is not read here"};
}

}  // namespace

std::variant<LoadedWordFile, std::string> load_word_file(const std::string& path, const UnicodeSource& unicode,
                                                         const WordFileOptions& options) {
  const std::string& name = options.name.empty() ? path : options.name;
  auto bytes = read_list_file(path);
  if (const auto* problem = std::get_if<WordListProblem>(&bytes)) return word_file_refusal(path, *problem);
  const std::string& content = std::get<std::string>(bytes);
  auto read = read_list(content, unicode, options.read_xml ? options.read_xml : XmlListReader(no_xml_reader),
                        options.language);
  if (const auto* problem = std::get_if<WordListProblem>(&read)) return word_file_refusal(path, *problem);
  auto& reading = std::get<ListReading>(read);
  if (reading.words.empty()) {
    const std::string inactive =
        reading.inactive == 0 ? "" : " (its " + std::to_string(reading.inactive) + " entries are all marked inactive)";
    const std::string why = reading.entries == 0 ? "no words in the list" + inactive
                                                 : "none of its " + std::to_string(reading.entries) +
                                                       " entries can be asked (" + left_out_reasons(reading) + ")";
    return word_file_refusal(path, {0, why});
  }
  // The absolute path tells two lists of one file name apart in the history.
  std::string absolute = path;
  if (const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free); real)
    absolute = real.get();
  std::string left_out = left_out_line(reading, path);
  std::string mended = mending_summary(reading.mended);
  OwnWordList list{name, std::move(reading.words), {}, 0, content_hash(content), absolute};
  list.sentences = std::move(reading.sentences);
  list.title = std::move(reading.title);
  list.language = reading.language.empty() ? options.folder_language : reading.language;
  return LoadedWordFile{std::move(list), std::move(left_out), std::move(mended)};
}

}  // namespace orthix
