// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// A headless host that also keeps every picture it was shown, with the
// virtual moment it was shown, so a test can see what was on view during a
// pause that no key read interrupts.
#pragma once

#include <string>
#include <vector>

#include "console/picture.h"
#include "tests/support/headless_host.h"
#include "tests/support/page_text.h"

namespace orthix::testing {

struct ShownPicture : Picture {
  double at = 0;

  std::string text(int row, int from, int to) const { return page_text(*this, row, from, to); }
};

class RecordingHost : public HeadlessHost {
 public:
  std::vector<ShownPicture> shown;

  void present(const Picture& picture) override {
    HeadlessHost::present(picture);
    shown.push_back(ShownPicture{picture, virtual_now});
  }
};

}  // namespace orthix::testing
