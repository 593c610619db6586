// The pop-up message box: two short tones, a single-line frame with a drop
// shadow built on the hidden page 1, one or two centred lines and
// "(Press A Key)"; the closing key comes back upper-cased in last_key.
#include "widgets/message_box.h"

#include <string>

#include "console/cp437_codes.h"

namespace orthix {
namespace {

struct Tone {
  int frequency;
  double ticks;
};
constexpr Tone kOpeningTones[] = {{250, 1}, {450, 1}};

constexpr int kLeftSide = 20;
constexpr int kRightSide = 60;
constexpr int kInsideLength = 40;  // code 0 cells from the left side to column 59
constexpr int kEdgeColumn = 21;
constexpr int kEdgeLength = 39;  // columns 21-59
constexpr int kShadowSideColumn = 61;
constexpr int kShadowEdgeColumn = 22;
constexpr int kShadowEdgeLength = 40;  // columns 22-61
constexpr int kPromptColumn = 34;
constexpr int kPromptFg = 7;
constexpr float kCentringWidth = 80.0f;

constexpr char kSide = '\xB3';
constexpr char kEdge = cp437::kSingleHorizontal;
constexpr char kTopLeft = '\xDA';
constexpr char kTopRight = '\xBF';
constexpr char kBottomLeft = '\xC0';
constexpr char kBottomRight = '\xD9';
using cp437::kFullBlock;

void put_at(Console& console, int row, int column, std::string_view text) {
  console.locate(row, column);
  console.write_line(text);
}

// Half the free width plus the line's offset, worked out as a fraction and
// only then rounded, an exact half going to the even column.
int centred_column(std::string_view text, float offset) {
  return round_half_even((kCentringWidth - static_cast<float>(text.size())) / 2.0f + offset);
}

}  // namespace

void show_message_box(Console& console, ProgramState& state, std::string_view line1, std::string_view line2,
                      std::int16_t top_row, std::int16_t bottom_row, std::int16_t fg, std::int16_t bg,
                      std::int16_t shadow_color) {
  if (state.sound_off == 0) {
    for (const Tone& tone : kOpeningTones) console.play_tone(tone.frequency, tone.ticks);
  }

  // Built on the hidden page so the finished box appears all at once.
  console.copy_page(0, 1);
  console.set_pages(1, 0);
  console.set_color(fg, bg);
  for (int row = top_row; row <= bottom_row; ++row) put_at(console, row, kLeftSide, std::string(kInsideLength, '\0'));
  for (int row = top_row; row <= bottom_row; ++row) {
    put_at(console, row, kLeftSide, std::string(1, kSide));
    put_at(console, row, kRightSide, std::string(1, kSide));
  }
  put_at(console, top_row - 1, kEdgeColumn, std::string(kEdgeLength, kEdge));
  put_at(console, bottom_row + 1, kEdgeColumn, std::string(kEdgeLength, kEdge));
  put_at(console, top_row - 1, kLeftSide, std::string(1, kTopLeft));
  put_at(console, bottom_row + 1, kLeftSide, std::string(1, kBottomLeft));
  put_at(console, top_row - 1, kRightSide, std::string(1, kTopRight));
  put_at(console, bottom_row + 1, kRightSide, std::string(1, kBottomRight));

  // The box's outline moved one row down and two columns right.
  console.set_color(shadow_color);
  for (int row = top_row; row <= bottom_row + 2; ++row) {
    put_at(console, row, kShadowSideColumn, std::string(2, kFullBlock));
  }
  put_at(console, bottom_row + 2, kShadowEdgeColumn, std::string(kShadowEdgeLength, kFullBlock));

  console.set_color(fg, bg);
  put_at(console, top_row + 1, centred_column(line1, 0.0f), line1);
  put_at(console, top_row + 2, centred_column(line2, 1.0f), line2);  // one column further right

  console.set_color(kPromptFg, bg);
  put_at(console, bottom_row + 1, kPromptColumn, "(Press A Key)");

  console.set_pages(1, 1);
  state.last_key = to_upper(console.wait_key());
  console.set_pages(0, 0);
}

}  // namespace orthix
