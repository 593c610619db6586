// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The speaker the console times its tones for. The host hands out the one it
// carries: a sound device, a silent one, or a recording one on virtual time.
#pragma once

namespace orthix {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Start a tone (frequency 0: a rest) of the given length now; the console
  // never starts one before the previous one has ended, so tones follow each
  // other without a gap. Never blocks.
  virtual void start_tone(int frequency, double seconds) = 0;
  // Stop the sounding tone and forget any not yet sounded.
  virtual void silence() = 0;
  // Wait until every tone handed over has been heard (at the way out).
  virtual void drain() = 0;
};

}  // namespace orthix
