// The real host's printer: a status byte (223 when ready) and a byte stream
// handed over as one printout.
#pragma once

#include <string_view>

namespace orthix {

inline constexpr int kPrinterReady = 223;

class Printer {
 public:
  virtual ~Printer() = default;
  virtual int status() = 0;
  virtual void send(std::string_view bytes) = 0;
  virtual void finish() = 0;
};

// No parallel port and no print destination: never ready, nothing printed.
class NoPrinter : public Printer {
 public:
  int status() override { return 0; }
  void send(std::string_view) override {}
  void finish() override {}
};

}  // namespace orthix
