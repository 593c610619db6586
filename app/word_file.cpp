// Reading the word file (see word_file.h): at most one byte more than the
// largest file accepted is read, so a huge file costs nothing.
#include "app/word_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "record/content_hash.h"
#include "record/word_list_reader.h"

namespace orthix {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::variant<OwnWordList, std::string> load_word_file(const std::string& path) {
  errno = 0;
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return path + ": " + std::strerror(errno);
  std::string bytes(kLargestWordFile + 1, '\0');
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
  if (std::ferror(file.get()) != 0) return path + ": " + std::strerror(errno);
  bytes.resize(got);

  auto read = read_word_list(bytes);
  if (const auto* problem = std::get_if<WordListProblem>(&read)) {
    if (problem->line == 0) return path + ": " + problem->message;
    return path + ":" + std::to_string(problem->line) + ": " + problem->message;
  }
  // The absolute path tells two lists of one file name apart in the history.
  std::string absolute = path;
  if (const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free); real)
    absolute = real.get();
  return OwnWordList{path, std::move(std::get<std::vector<std::string>>(read)), {}, 0, content_hash(bytes), absolute};
}

}  // namespace orthix
