// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Finding the history's place and opening it safely (see history_location.h).
#include "platform/history/history_location.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/history/network_filesystem.h"

namespace orthix {
namespace {

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

std::string user_name(uid_t uid) {
  const passwd* user = getpwuid(uid);
  return user != nullptr ? user->pw_name : "user " + std::to_string(uid);
}

// A failure of a call on `name`: lasting unless the disk or memory may free up.
PlaceProblem failed(const std::string& what, int error) {
  const bool passing = error == ENOSPC || error == EDQUOT || error == ENOMEM || error == EINTR || error == EIO;
  return {what + ": " + std::strerror(error), !passing};
}

// The state folders down to `folder`, each made 0700 where missing. The
// user's own links above the history's folder are the user's choice.
std::string make_folders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return "cannot make " + part + ": " + std::strerror(errno);
    if (slash == std::string::npos) break;
  }
  return "";
}

// What is wrong with a folder or file of the history as it is open, if
// anything: not of the kind expected, or (for writing) not the user's.
// Reading another's history changes nothing of it.
std::string not_ours(const struct stat& about, const std::string& name, bool folder, bool writing = true) {
  if (folder ? !S_ISDIR(about.st_mode) : !S_ISREG(about.st_mode))
    return name + (folder ? " is not a folder" : " is not a regular file");
  if (writing && about.st_uid != geteuid())
    return name + " belongs to " + user_name(about.st_uid) + ", not to " + user_name(geteuid()) +
           ": the history is kept only in the user's own folder";
  return "";
}

// Group and others lose their rights where they had any.
void narrow(int fd, const struct stat& about, mode_t allowed) {
  const mode_t mode = about.st_mode & 07777;
  if ((mode & ~allowed) != 0) fchmod(fd, mode & allowed);
}

}  // namespace

std::string history_path() {
  // The base directory specification: a relative value is to be ignored.
  const char* state = std::getenv("XDG_STATE_HOME");
  std::string base;
  if (state != nullptr && state[0] == '/') {
    base = state;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
      const passwd* user = getpwuid(getuid());
      home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || home[0] == '\0') return "";
    base = std::string(home) + "/.local/state";
  }
  return base + "/orthix/history.sqlite";
}

namespace {

// The history's folder, opened from the state folder above it without
// following a link (made first, for writing): its descriptor, -1 when it is
// missing (reading only), or why it cannot be used.
std::variant<int, PlaceProblem> open_history_folder(const std::string& folder, bool writing) {
  const std::size_t state_end = folder.rfind('/');
  const std::string state = state_end == 0 ? "/" : folder.substr(0, state_end);
  const std::string leaf = folder.substr(state_end + 1);
  if (writing) {
    if (std::string why = make_folders(state); !why.empty()) return PlaceProblem{why};
  }
  const int state_fd = ::open(state.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (state_fd < 0) {
    if (!writing && errno == ENOENT) return -1;
    return failed(state, errno);
  }
  if (writing && mkdirat(state_fd, leaf.c_str(), 0700) != 0 && errno != EEXIST) {
    const int error = errno;
    close(state_fd);
    return failed("cannot make " + folder, error);
  }
  const int fd = openat(state_fd, leaf.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  const int error = errno;
  close(state_fd);
  if (fd >= 0) return fd;
  if (!writing && error == ENOENT) return -1;
  struct stat about {};
  if ((error == ELOOP || error == ENOTDIR) && lstat(folder.c_str(), &about) == 0 && S_ISLNK(about.st_mode))
    return PlaceProblem{folder + " is a symbolic link: the history is not kept through it"};
  if (error == ENOTDIR) return PlaceProblem{folder + " is not a folder"};
  return failed(folder, error);
}

// A link beside the file would take SQLite's journal or log elsewhere.
std::optional<PlaceProblem> check_side_files(int folder_fd, const std::string& history_file, bool writing) {
  const std::string leaf = history_file.substr(history_file.rfind('/') + 1);
  for (const char* side : kSideFiles) {
    struct stat beside {};
    if (fstatat(folder_fd, (leaf + side).c_str(), &beside, AT_SYMLINK_NOFOLLOW) != 0) continue;
    std::string name = history_file;
    name += side;
    if (S_ISLNK(beside.st_mode)) return PlaceProblem{name + " is a symbolic link: the history is not kept through it"};
    if (std::string why = not_ours(beside, name, false, writing); !why.empty()) return PlaceProblem{why};
  }
  return std::nullopt;
}

}  // namespace

std::variant<HistoryPlace, PlaceProblem> HistoryPlace::open(const std::string& history_file, Use use) {
  const bool writing = use == Use::write;
  if (history_file.empty()) return PlaceProblem{"no home folder to keep it in"};
  const std::size_t end = history_file.rfind('/');
  if (end == std::string::npos || end == 0) return PlaceProblem{history_file + " is not in a folder of its own"};
  const std::string folder = history_file.substr(0, end);

  HistoryPlace place;
  place.file_ = history_file;
  auto opened = open_history_folder(folder, writing);
  if (auto* why = std::get_if<PlaceProblem>(&opened)) return std::move(*why);
  place.folder_fd_ = std::get<int>(opened);
  if (place.folder_fd_ < 0) return place;
  struct stat about {};
  if (fstat(place.folder_fd_, &about) != 0) return failed(folder, errno);
  if (std::string why = not_ours(about, folder, true, writing); !why.empty()) return PlaceProblem{why};
  if (writing) narrow(place.folder_fd_, about, 0700);
  place.folder_device_ = about.st_dev;
  place.folder_inode_ = about.st_ino;
  if (auto why = check_side_files(place.folder_fd_, history_file, writing)) return std::move(*why);
  if (auto why = place.check_file(writing)) return std::move(*why);
  place.on_network_ = on_network_filesystem(place.folder_fd_);
  struct statvfs volume {};
  place.read_only_ = fstatvfs(place.folder_fd_, &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0;
  return place;
}

std::optional<PlaceProblem> HistoryPlace::check_file(bool writing) {
  const std::string leaf = file_.substr(file_.rfind('/') + 1);
  const int flags = (writing ? O_RDWR | O_CREAT : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  // Made here, so it is the user's alone.
  const int file_fd = openat(folder_fd_, leaf.c_str(), flags, 0600);
  if (file_fd < 0) {
    const int error = errno;
    if (!writing && error == ENOENT) return std::nullopt;
    if (error == ELOOP) return PlaceProblem{file_ + " is a symbolic link: the history is not written through it"};
    return failed(writing ? "cannot make " + file_ : file_, error);
  }
  // Closed again before SQLite opens the file: closing any descriptor of a
  // file ends every lock the process holds on it.
  struct stat about {};
  const int checked = fstat(file_fd, &about) == 0 ? 0 : errno;
  if (checked == 0 && writing && S_ISREG(about.st_mode) && about.st_uid == geteuid()) narrow(file_fd, about, 0600);
  close(file_fd);
  if (checked != 0) return failed(file_, checked);
  if (std::string why = not_ours(about, file_, false, writing); !why.empty()) return PlaceProblem{why};
  exists_ = true;
  file_device_ = about.st_dev;
  file_inode_ = about.st_ino;
  return std::nullopt;
}

bool HistoryPlace::unchanged() const {
  struct stat folder {};
  struct stat file {};
  const std::string folder_name = file_.substr(0, file_.rfind('/'));
  if (lstat(folder_name.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return false;
  if (folder.st_dev != folder_device_ || folder.st_ino != folder_inode_) return false;
  if (!exists_) return true;
  return lstat(file_.c_str(), &file) == 0 && S_ISREG(file.st_mode) && file.st_dev == file_device_ &&
         file.st_ino == file_inode_;
}

HistoryPlace::HistoryPlace(HistoryPlace&& other) noexcept { *this = std::move(other); }

HistoryPlace& HistoryPlace::operator=(HistoryPlace&& other) noexcept {
  if (this == &other) return *this;
  if (folder_fd_ >= 0) close(folder_fd_);
  file_ = std::move(other.file_);
  folder_fd_ = std::exchange(other.folder_fd_, -1);
  exists_ = other.exists_;
  folder_device_ = other.folder_device_;
  folder_inode_ = other.folder_inode_;
  file_device_ = other.file_device_;
  file_inode_ = other.file_inode_;
  on_network_ = other.on_network_;
  read_only_ = other.read_only_;
  return *this;
}

HistoryPlace::~HistoryPlace() {
  if (folder_fd_ >= 0) close(folder_fd_);
}

}  // namespace orthix
