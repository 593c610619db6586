// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The printer of a machine with no parallel port and no print destination:
// never ready, nothing printed.
#pragma once

#include <string_view>

#include "console/printer.h"

namespace orthix {

class NoPrinter : public Printer {
 public:
  int status() override { return 0; }
  bool print(std::string_view) override { return false; }
};

}  // namespace orthix
