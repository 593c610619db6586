// A headless host that also keeps every picture it was shown, with the
// virtual moment it was shown, so a test can see what was on view during a
// pause that no key read interrupts.
#pragma once

#include <string>
#include <vector>

#include "console/picture.h"
#include "platform/headless_host.h"

namespace orthix::testing {

struct ShownPicture : Picture {
  double at = 0;

  std::string text(int row, int from, int to) const {
    std::string s;
    for (int c = from; c <= to; ++c) s += static_cast<char>(cell(row, c).code);
    return s;
  }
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
