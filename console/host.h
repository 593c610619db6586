// The one narrow interface through which the console reaches the world:
// the picture, key presses, the clocks, the speaker and the printer.
// A real terminal host and a headless host on virtual time implement it.
#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "console/key_press.h"
#include "console/picture.h"

namespace orthix {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

inline constexpr double kForever = std::numeric_limits<double>::infinity();

class Host {
 public:
  virtual ~Host() = default;

  // Show the picture. Called before every wait, so what was drawn is on view
  // while the program waits.
  virtual void present(const Picture& picture) = 0;
  // The next key press, waiting until the monotonic clock reaches deadline
  // (kForever: no limit). A deadline already past only looks for a key that
  // is waiting. May throw ProgramExit (terminal closed, signal).
  virtual std::optional<KeyPress> read_key(double deadline) = 0;
  // Seconds on a monotonic clock.
  virtual double now() = 0;
  virtual TimeOfDay time_of_day() = 0;

  // Start a tone (frequency 0: a rest) of the given length now; the console
  // never starts one before the previous one has ended. Never blocks.
  virtual void start_tone(int frequency, double seconds) = 0;
  // Stop the sounding tone and forget any not yet sounded.
  virtual void silence() = 0;
  virtual void ring_bell() = 0;

  // The first parallel port's status byte: 223 when the printer is ready.
  virtual int printer_status() = 0;
  // Bytes of the printout under way.
  virtual void printer_send(std::string_view bytes) = 0;
  // The printout is complete: a spooling backend hands it over as one job.
  virtual void printer_finish() = 0;
};

}  // namespace orthix
