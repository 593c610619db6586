// Whether the drill's words are heard: not at all (as on the PC), said as
// they flash, or said instead of shown (a dictation). Chosen on the command
// line, it lasts the whole run.
#pragma once

namespace orthix {

enum class SpokenWords { off, say, dictation };

}  // namespace orthix
