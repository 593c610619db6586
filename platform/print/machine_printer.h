// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// This machine's printer: the first parallel port, else the default print
// destination, looked up at every test of its status.
#pragma once

#include <memory>

#include "console/printer.h"

namespace orthix {

// The first parallel port, else the default print destination, else nullptr.
std::unique_ptr<Printer> find_printer();

// The printer looked up at every status test; nothing is opened by making it.
std::unique_ptr<Printer> make_machine_printer();

}  // namespace orthix
