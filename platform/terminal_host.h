// The real host: the PC picture drawn in the user's terminal, keys read from
// it, tones and the bell, the printer, the clocks. Takes the terminal over on
// construction and gives it back as it found it on every way out.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "console/host.h"
#include "platform/printer.h"
#include "platform/speaker.h"

namespace orthix {

class TerminalHost : public Host {
 public:
  // SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGWINCH get handlers that only set
  // a flag, and are blocked except while the host waits for the terminal, so
  // they arrive there. Call this before any thread is started (threads
  // inherit the mask and so never take them).
  static void take_signals();

  // Takes over the terminal on standard input and output. Throws
  // std::runtime_error when the terminal type is unknown.
  TerminalHost(Speaker& speaker, Printer& printer);
  ~TerminalHost() override;
  TerminalHost(const TerminalHost&) = delete;
  TerminalHost& operator=(const TerminalHost&) = delete;

  // Gives the terminal back: line mode and echo, the cursor visible in its
  // default style, the normal screen. Safe to call more than once.
  void restore();

  void present(const Picture& picture) override;
  std::optional<KeyPress> read_key(double deadline) override;
  double now() override;
  TimeOfDay time_of_day() override;
  void start_tone(int frequency, double seconds) override;
  void silence() override;
  void ring_bell() override;
  int printer_status() override;
  void printer_send(std::string_view bytes) override;
  void printer_finish() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Speaker& speaker_;
  Printer& printer_;
};

}  // namespace orthix
