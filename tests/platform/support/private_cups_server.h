// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A private CUPS scheduler for the printing tests (see private_cupsd.sh): its
// own folder, a Unix socket and no TCP port, one capture queue made the
// default, and libcups of this process pointed at it with no user setting
// leaking in. Stopped by its process id at the end, also when a test fails;
// should this process die first, the scheduler is told to stop as well.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orthix::testing {

class PrivateCupsServer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr const char* kQueue = "orthix-test";

  PrivateCupsServer();
  ~PrivateCupsServer();
  PrivateCupsServer(const PrivateCupsServer&) = delete;
  PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

  // Starts the scheduler and waits (up to `limit`) until it answers on its
  // socket. False, with the reason in log(), when it does not come up.
  bool start(std::chrono::seconds limit = std::chrono::seconds(30));

  // Adds the capture queue and makes it the default; its exit status.
  int add_queue();

  // Runs a command (CUPS_SERVER already names this server); its exit status.
  static int run(const std::vector<std::string>& argv);

  // Freezes the scheduler (it still accepts connections but answers nothing)
  // and lets it go on again.
  void freeze();
  void thaw();

  // Ends the scheduler by its process id, by force if it does not end soon.
  void stop();

  // The bytes of the capture backend's job `id`, waiting up to `limit` for
  // them; nullopt when the job has not arrived by then.
  std::optional<std::string> job(int id, std::chrono::seconds limit = std::chrono::seconds(30)) const;
  // How many jobs the capture backend has stored.
  std::size_t job_count() const;

  // What the scheduler said on the way (for failure messages).
  std::string log() const;

  std::string socket_path() const { return (dir_ / "cups.sock").string(); }
  // The device URI of the capture backend.
  std::string capture_uri() const { return "capture:" + (dir_ / "jobs").string(); }

 private:
  static std::string script_path();
  // A connection to the socket is accepted.
  bool answers() const;
  void save_and_set(const char* name, const char* value);

  std::filesystem::path dir_;
  pid_t pid_ = -1;
  std::map<std::string, std::optional<std::string>> saved_env_;
};

}  // namespace orthix::testing
