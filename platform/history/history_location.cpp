// Finding and making the history's place (see history_location.h).
#include "platform/history/history_location.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace orthix {

std::string history_path() {
  // The base directory specification: a relative value is to be ignored.
  const char* state = std::getenv("XDG_STATE_HOME");
  std::string base;
  if (state != nullptr && state[0] == '/') {
    base = state;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
      const passwd* user = getpwuid(getuid());
      home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] == '\0') return "";
    base = std::string(home) + "/.local/state";
  }
  return base + "/orthix/history.sqlite";
}

std::string make_history_folder(const std::string& history_file) {
  const std::size_t end = history_file.rfind('/');
  if (end == std::string::npos || end == 0) return "";
  const std::string folder = history_file.substr(0, end);
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return "cannot make " + part + ": " + std::strerror(errno);
    if (slash == std::string::npos) break;
  }
  struct stat made {};
  if (stat(folder.c_str(), &made) != 0 || !S_ISDIR(made.st_mode)) return folder + " is not a folder";
  return "";
}

}  // namespace orthix
