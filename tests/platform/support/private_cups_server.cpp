// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The private scheduler's process, environment and capture folder.
#include "tests/platform/support/private_cups_server.h"

#include "platform/print/cups_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

namespace orthix::testing {

PrivateCupsServer::PrivateCupsServer() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orthix-cups-XXXXXX").string();
  // mkdtemp fills in the pattern in place. On failure dir_ stays empty and the environment is
  // untouched, which start() and the destructor both check for or tolerate.
  if (!mkdtemp(pattern.data())) return;
  dir_ = pattern;
  std::filesystem::create_directories(dir_ / "home");
  std::filesystem::create_directories(dir_ / "client");
  save_and_set("CUPS_SERVER", socket_path().c_str());
  // Neither the user's nor the machine's lpoptions and client.conf.
  save_and_set("HOME", (dir_ / "home").c_str());
  save_and_set("CUPS_SERVERROOT", (dir_ / "client").c_str());
  // Either variable would name a default destination ahead of the queue that add_queue() makes the
  // default.
  save_and_set("PRINTER", nullptr);
  save_and_set("LPDEST", nullptr);
  CupsPrinter::forget_server();  // forget a server name read before
}

PrivateCupsServer::~PrivateCupsServer() {
  // The scheduler has to be gone before its folder is removed below.
  stop();
  for (const auto& [name, value] : saved_env_) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  // The server name is dropped again, now that CUPS_SERVER has its earlier value back.
  CupsPrinter::forget_server();
  if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

bool PrivateCupsServer::start(std::chrono::seconds limit) {
  if (dir_.empty()) return false;
  const std::string out = (dir_ / "cupsd.out").string();
  const std::string script = script_path();
  const std::string dir = dir_.string();
  // Taken before the fork, so the child can tell whether its parent is still the same process.
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    // The death signal covers only a parent that dies after this call; the getppid check catches
    // one that died between fork and here.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 1);
    dup2(fd, 2);
    execl("/bin/sh", "sh", script.c_str(), "serve", dir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    if (answers()) return true;
    int status = 0;
    // A scheduler that ended early is reaped here, and pid_ is reset so that stop() does not
    // signal a stale id. On a timeout pid_ is kept, and stop() still ends the process.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

int PrivateCupsServer::add_queue() { return run({"/bin/sh", script_path(), "add-queue", dir_.string(), kQueue}); }

// The child's status is returned as it is, with 127 when the command could not be executed and -1
// when the fork failed or a signal ended it.
int PrivateCupsServer::run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// SIGSTOP cannot be caught, and the kernel still queues connections on the listening socket, so
// answers() can hold while frozen.
void PrivateCupsServer::freeze() { kill(pid_, SIGSTOP); }
void PrivateCupsServer::thaw() { kill(pid_, SIGCONT); }

void PrivateCupsServer::stop() {
  if (pid_ <= 0) return;
  // A frozen process would not act on SIGTERM until continued, so SIGCONT goes first.
  kill(pid_, SIGCONT);
  kill(pid_, SIGTERM);
  const auto end = Clock::now() + std::chrono::seconds(10);
  int status = 0;
  // Zero means still running. After ten seconds SIGKILL is sent, and the blocking wait reaps the
  // process.
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (Clock::now() >= end) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  pid_ = -1;
}

std::optional<std::string> PrivateCupsServer::job(int id, std::chrono::seconds limit) const {
  const auto path = dir_ / "jobs" / ("job-" + std::to_string(id));
  const auto end = Clock::now() + limit;
  // The file is looked for before the clock, so even a zero limit finds a job already stored.
  while (!std::filesystem::exists(path)) {
    if (Clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::ifstream in(path, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(in), {}};
}

std::size_t PrivateCupsServer::job_count() const {
  std::size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_ / "jobs")) {
    // Only a leading "job-" counts: "job-3" does, "old-job-3" does not.
    if (e.path().filename().string().rfind("job-", 0) == 0) ++n;
  }
  return n;
}

std::string PrivateCupsServer::log() const {
  std::string all;
  // A file that cannot be opened adds just its heading.
  for (const char* name : {"cupsd.out", "log/error_log"}) {
    std::ifstream in(dir_ / name);
    all += std::string(name) + ":\n" + std::string{std::istreambuf_iterator<char>(in), {}};
  }
  return all;
}

std::string PrivateCupsServer::script_path() {
  return std::string(ORTHIX_SOURCE_DIR) + "/tests/platform/private_cupsd.sh";
}

bool PrivateCupsServer::answers() const {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // One byte less than the field is copied, so the zeroed address keeps its terminator.
  std::strncpy(addr.sun_path, socket_path().c_str(), sizeof addr.sun_path - 1);
  const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

void PrivateCupsServer::save_and_set(const char* name, const char* value) {
  const char* old = std::getenv(name);
  // The old value is copied before setenv can invalidate the pointer. Save each name once, since a
  // second call would record the test's value as the one to restore.
  saved_env_[name] = old ? std::optional<std::string>(old) : std::nullopt;
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace orthix::testing
