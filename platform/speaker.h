// The real host's speaker: starts tones the console has timed. Never blocks
// the program; a speaker without a sound device only keeps quiet.
#pragma once

namespace orthix {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Frequency 0 is a rest. Tones follow each other without a gap.
  virtual void start_tone(int frequency, double seconds) = 0;
  // Stop the sounding tone and forget the rest.
  virtual void silence() = 0;
  // Wait until every tone handed over has been heard (at exit).
  virtual void drain() = 0;
};

}  // namespace orthix
