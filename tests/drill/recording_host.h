// A headless host that also keeps every picture it was shown, with the
// virtual moment it was shown, so a test can see what was on view during a
// pause that no key read interrupts.
#pragma once

#include <string>
#include <vector>

#include "console/page.h"
#include "console/picture.h"
#include "tests/support/headless_host.h"
#include "tests/support/page_text.h"

namespace orthix::testing {

struct ShownPicture {
  double at = 0;
  int width = 80;
  Page page;
  int cursor_row = 1;
  int cursor_column = 1;
  bool cursor_visible = false;
  CursorShape cursor_shape{};

  const Cell& cell(int row, int column) const { return page.at(row, column); }
  std::string text(int row, int from, int to) const { return page_text(page, row, from, to); }
};

class RecordingHost : public HeadlessHost {
 public:
  std::vector<ShownPicture> shown;

  void present(const Picture& picture) override {
    HeadlessHost::present(picture);
    shown.push_back(ShownPicture{virtual_now, picture.width, *picture.page, picture.cursor_row, picture.cursor_column,
                                 picture.cursor_visible, picture.cursor_shape});
  }
};

}  // namespace orthix::testing
