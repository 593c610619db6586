// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Whether the drill's words are heard: not at all (as on the PC), said as
// they flash, or said instead of shown (a dictation). Chosen on the command
// line, it lasts the whole run.
#pragma once

namespace orthix {

enum class SpokenWords { off, say, dictation };

}  // namespace orthix
