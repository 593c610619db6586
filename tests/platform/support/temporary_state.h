// A temporary XDG_STATE_HOME of a test's own, removed at the end: where the
// history file of the program (or of the headless drill) is made.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace orthix::testing {

class TemporaryState {
 public:
  TemporaryState() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orthix-state-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    dir_ = pattern;
    chmod(dir_.c_str(), 0755);  // a test may run the program as another user
  }
  ~TemporaryState() {
    std::error_code ignored;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(dir_, ignored);
  }
  TemporaryState(const TemporaryState&) = delete;
  TemporaryState& operator=(const TemporaryState&) = delete;

  std::string dir() const { return dir_.string(); }
  std::string history_file() const { return (dir_ / "orthix" / "history.sqlite").string(); }
  // For this process, as the headless drill reads it.
  void set_for_this_process() const { setenv("XDG_STATE_HOME", dir_.c_str(), 1); }

 private:
  std::filesystem::path dir_;
};

inline std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace orthix::testing
