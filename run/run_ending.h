// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// How a run ends before or without the drill: the exit status and the one
// text to show, on standard output for an answer (status 0) and on standard
// error for a refusal.
#pragma once

#include <string>

namespace orthix {

struct RunEnding {
  int status = 0;
  std::string text;  // whole lines; a refusal's already begins with "orthix: "

  // "orthix: " and the reason, as one line.
  static RunEnding refusal(int status, const std::string& reason) { return {status, "orthix: " + reason + "\n"}; }
};

// Writes the ending's text where it belongs; the status, or 1 when an answer
// could not be written.
int finish_with(const RunEnding& ending);

}  // namespace orthix
