// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// An answer goes to standard output, checked: a full disk or a closed pipe
// is an error, not a silent success. A refusal goes to standard error.
#include "run/run_ending.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "console/shown_text.h"

namespace orthix {

int finish_with(const RunEnding& ending) {
  if (ending.status != 0) {
    // A refusal may quote what came from outside; nothing of it reaches the
    // terminal raw; each of its lines is made safe alone.
    std::string_view text = ending.text;
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
      std::fputs(shown_line(line).c_str(), stderr);
      text.remove_prefix(line.size());
    }
    return ending.status;
  }
  const bool written = std::fwrite(ending.text.data(), 1, ending.text.size(), stdout) == ending.text.size();
  if (std::fflush(stdout) != 0 || !written || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "orthix: cannot write to standard output: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace orthix
