// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Which filesystems the history keeps a rollback journal on: the network
// and cluster ones, by their magic numbers; every local one keeps the log.
#include "platform/history/network_filesystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace orthix {
namespace {

struct FilesystemCase {
  const char* name;
  std::int64_t magic;
  bool network;
};

void PrintTo(const FilesystemCase& c, std::ostream* os) { *os << c.name; }

class Filesystem : public ::testing::TestWithParam<FilesystemCase> {};

TEST_P(Filesystem, UsesTheRollbackJournalOnlyOverANetwork) {
  EXPECT_EQ(is_network_filesystem(GetParam().magic), GetParam().network);
}

INSTANTIATE_TEST_SUITE_P(
    Types, Filesystem,
    ::testing::Values(FilesystemCase{"nfs", 0x6969, true}, FilesystemCase{"smbfs", 0x517B, true},
                      FilesystemCase{"cifs", 0xFF534D42, true},
                      // statfs's f_type is a signed word: CIFS's number sign-extended.
                      FilesystemCase{"cifs_sign_extended", static_cast<std::int64_t>(0xFFFFFFFFFF534D42), true},
                      FilesystemCase{"smb2", 0xFE534D42, true}, FilesystemCase{"fuse_sshfs", 0x65735546, true},
                      FilesystemCase{"v9fs", 0x01021997, true}, FilesystemCase{"ceph", 0x00C36400, true},
                      FilesystemCase{"openafs", 0x5346414F, true}, FilesystemCase{"kafs", 0x6B414653, true},
                      FilesystemCase{"coda", 0x73757245, true}, FilesystemCase{"gpfs", 0x47504653, true},
                      FilesystemCase{"lustre", 0x0BD00BD0, true}, FilesystemCase{"ocfs2", 0x7461636F, true},
                      FilesystemCase{"gfs2", 0x01161970, true}, FilesystemCase{"ext4", 0xEF53, false},
                      FilesystemCase{"tmpfs", 0x01021994, false}, FilesystemCase{"btrfs", 0x9123683E, false},
                      FilesystemCase{"xfs", 0x58465342, false}, FilesystemCase{"overlayfs", 0x794C7630, false},
                      FilesystemCase{"zfs", 0x2FC12FC1, false}, FilesystemCase{"f2fs", 0xF2F52010, false},
                      FilesystemCase{"vfat", 0x4D44, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(FilesystemOfAFolder, TheTemporaryFolderIsLocal) {
  const int fd = open(std::filesystem::temp_directory_path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(on_network_filesystem(fd));
  close(fd);
}

}  // namespace
}  // namespace orthix
