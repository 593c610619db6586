// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Where the history lives: $XDG_STATE_HOME/orthix/history.sqlite, or
// ~/.local/state/orthix/history.sqlite when that is not set; and the place
// opened safely. The folder and the file are opened from the state folder
// without following a symbolic link, and must be the user's own: a folder or
// file another user made, or a link planted where the history is to be, is
// refused with the reason rather than written through.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <variant>

namespace orthix {

// Empty when neither XDG_STATE_HOME nor a home folder is known.
std::string history_path();

// Why the place cannot be used, and whether trying again in this run could
// help (a full disk may empty; a link or another user's folder will not go).
struct PlaceProblem {
  std::string reason;
  bool lasting = true;
};

class HistoryPlace {
 public:
  enum class Use {
    // The state folders made (0700) where missing, the history's folder and
    // file made or narrowed to the owner's modes (0700, 0600).
    write,
    // Nothing made or changed; a missing folder or file is an empty history.
    read,
  };
  static std::variant<HistoryPlace, PlaceProblem> open(const std::string& history_file, Use use);

  HistoryPlace(HistoryPlace&& other) noexcept;
  HistoryPlace& operator=(HistoryPlace&& other) noexcept;
  HistoryPlace(const HistoryPlace&) = delete;
  HistoryPlace& operator=(const HistoryPlace&) = delete;
  ~HistoryPlace();

  const std::string& file() const { return file_; }
  // Reading only: there is no history file yet.
  bool missing() const { return !exists_; }
  // The folder is on a network filesystem (see network_filesystem.h).
  bool on_network() const { return on_network_; }
  bool read_only_filesystem() const { return read_only_; }
  // The folder and file at their names are still the ones checked: SQLite
  // opens them by name after the checks.
  bool unchanged() const;

 private:
  HistoryPlace() = default;
  // The file opened (made, for writing) without following a link, checked
  // and closed again; a missing file is no problem when reading.
  std::optional<PlaceProblem> check_file(bool writing);
  std::string file_;
  int folder_fd_ = -1;
  bool exists_ = false;
  dev_t folder_device_ = 0;
  ino_t folder_inode_ = 0;
  dev_t file_device_ = 0;
  ino_t file_inode_ = 0;
  bool on_network_ = false;
  bool read_only_ = false;
};

}  // namespace orthix
