// The frame and the closing legend shared by both feedback screens.
#include "drill/feedback_frame.h"

#include <string>

#include "console/cp437_codes.h"

namespace orthix {

namespace {
const std::string kBar40(40, cp437::kFullBlock);
}  // namespace

void draw_feedback_frame(Console& console) {
  console.clear_screen();
  console.set_color(3, std::nullopt);
  console.locate(1, 1);
  console.write_line(kBar40);
  console.locate(25, 1);
  console.write_text(kBar40);  // no line end: row 25 must not scroll
}

void wait_at_feedback_legend(Console& console, ProgramState& state) {
  console.set_color(15, 3);
  console.locate(25, 1);
  console.write_text(" [Q]= Quit    [Any Other Key]= Continue ");
  state.continue_key = to_upper(console.wait_key());
  console.set_color(15, 1);
}

}  // namespace orthix
