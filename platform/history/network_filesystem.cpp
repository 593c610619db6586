// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The network filesystems by their magic numbers (see network_filesystem.h);
// the numbers are the kernel's (linux/magic.h and the filesystems' own).
#include "platform/history/network_filesystem.h"

#include <sys/statfs.h>

#include <algorithm>
#include <array>

namespace orthix {
namespace {

// clang-format off
constexpr std::array<std::int64_t, 14> kNetworkFilesystems = {
    0x6969,      // NFS
    0x517B,      // SMB (smbfs)
    0xFF534D42,  // CIFS
    0xFE534D42,  // SMB2 (the cifs module's smb3)
    0x65735546,  // FUSE: sshfs, s3fs, gvfs and the like
    0x01021997,  // 9p (v9fs)
    0x00C36400,  // Ceph
    0x5346414F,  // AFS (OpenAFS)
    0x6B414653,  // AFS (kAFS)
    0x73757245,  // Coda
    0x47504653,  // GPFS
    0x0BD00BD0,  // Lustre
    0x7461636F,  // OCFS2
    0x01161970,  // GFS2
};
// clang-format on

}  // namespace

bool is_network_filesystem(std::int64_t type) {
  // f_type is a signed word on some machines: compare its low 32 bits.
  const std::int64_t low = type & 0xFFFFFFFF;
  return std::find(kNetworkFilesystems.begin(), kNetworkFilesystems.end(), low) != kNetworkFilesystems.end();
}

bool on_network_filesystem(int folder_fd) {
  struct statfs about {};
  if (fstatfs(folder_fd, &about) != 0) return false;
  return is_network_filesystem(static_cast<std::int64_t>(about.f_type));
}

}  // namespace orthix
