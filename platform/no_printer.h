// The printer of a machine with no parallel port and no print destination:
// never ready, nothing printed.
#pragma once

#include <string_view>

#include "console/printer.h"

namespace orthix {

class NoPrinter : public Printer {
 public:
  int status() override { return 0; }
  void print(std::string_view) override {}
};

}  // namespace orthix
