// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Every platform test process starts with an XDG_STATE_HOME of its own, so no
// program a test starts ever writes to the history of the user running the
// tests; tests that look at the history set a folder of their own over it.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <memory>

#include "tests/platform/support/temporary_folder.h"

namespace {

class PrivateStateHome : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::make_unique<orthix::testing::TemporaryFolder>("orthix-test-state");
    setenv("XDG_STATE_HOME", folder_->path().c_str(), 1);
  }
  void TearDown() override { folder_.reset(); }

 private:
  std::unique_ptr<orthix::testing::TemporaryFolder> folder_;
};

[[maybe_unused]] ::testing::Environment* const kPrivateStateHome = ::testing::AddGlobalTestEnvironment(
    new PrivateStateHome);

}  // namespace
