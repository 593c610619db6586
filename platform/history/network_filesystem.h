// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Filesystems where SQLite's write-ahead log does not work: its shared
// memory index needs every program using the file on one machine, which a
// network filesystem (NFS, SMB/CIFS, sshfs and other FUSE mounts, 9p, Ceph,
// AFS ...) cannot promise. The history uses the rollback journal there.
#pragma once

#include <cstdint>

namespace orthix {

// `type` is statfs's f_type, the filesystem's magic number.
bool is_network_filesystem(std::int64_t type);

// The folder open as `folder_fd` is on such a filesystem (false when statfs
// cannot tell).
bool on_network_filesystem(int folder_fd);

}  // namespace orthix
