// The folder with the null sound configuration and an empty home.
#include "tests/platform/support/quiet_devices.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace orthix::testing {

QuietDevices::QuietDevices() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orthix-quiet-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  dir_ = pattern;
  std::filesystem::create_directories(dir_ / "home");
  std::filesystem::create_directories(dir_ / "cups");
  std::ofstream(dir_ / "asound.conf") << "pcm.!default {\n  type null\n}\n";
}

QuietDevices::~QuietDevices() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

PtyTerminal::Options QuietDevices::options() const {
  PtyTerminal::Options o;
  o.environment = {
      {"TERM", "xterm-256color"},
      {"LANG", "C.UTF-8"},
      {"ALSA_CONFIG_PATH", (dir_ / "asound.conf").string()},
      // A socket that nobody listens on: no print server, no destination.
      {"CUPS_SERVER", (dir_ / "cups" / "none.sock").string()},
      {"CUPS_SERVERROOT", (dir_ / "cups").string()},
      {"HOME", (dir_ / "home").string()},
      {"PRINTER", ""},
      {"LPDEST", ""},
  };
  return o;
}

}  // namespace orthix::testing
