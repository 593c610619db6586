// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The user's default CUPS destination as the printer: readiness from the
// server, each printout sent as one plain-text job.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/printer.h"

namespace orthix {

class CupsPrinter : public Printer {
 public:
  // The run-time name of libcups, opened at the first lookup.
  static constexpr const char* kLibrary = "libcups.so.2";

  // The default destination, chosen as every CUPS client chooses it (LPDEST,
  // PRINTER, lpoptions, the server's default); nullptr when there is none,
  // the server does not answer, or libcups cannot be loaded.
  static std::unique_ptr<CupsPrinter> open_default();

  // Ready (223) while the destination is not stopped and accepts jobs; not
  // ready (0) also when the server does not answer within a few seconds.
  int status() override;
  // Hands the printout to the server as one job; true once the server has
  // accepted it. A server that does not take it within a few seconds is
  // given up on (false), as is one that refuses it.
  bool print(std::string_view printout) override;

  const std::string& destination() const { return name_; }

  // Forgets the server libcups has settled on, so that the next lookup reads
  // CUPS_SERVER and client.conf afresh (a test moving to a server of its own).
  static void forget_server();

 private:
  explicit CupsPrinter(std::string name) : name_(std::move(name)) {}
  std::string printer_uri() const;

  std::string name_;
};

}  // namespace orthix
