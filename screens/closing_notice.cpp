// The last screen of every run: the copying terms, what the program is for,
// the request to register with the address to write to, and one key.
#include "screens/closing_notice.h"

#include <span>
#include <string>
#include <string_view>

#include "console/cp437_codes.h"
#include "console/pc_color.h"
#include "widgets/drawing.h"

namespace orthix {
namespace {

// A line of the notice: where it starts and what it says.
struct NoticeLine {
  int row;
  int column;
  std::string_view text;
};

// Black on light grey under the shaded bar.
constexpr NoticeLine kTerms[] = {
    {2, 10, "ORTHIX may be copied freely and handed on to others,"},
    {3, 10, "as long as the program is passed on intact and without"},
    {4, 10, "change and no fee is charged for it beyond the cost of"},
    {5, 15, "                copying a disk."},
    {7, 10, "ORTHIX was written to help people of every age build"},
    {8, 10, "their spelling through short and regular practice with"},
    {9, 10, "the words that are most often spelled wrong. Just a few"},
    {10, 10, "           minutes a day soon pay off. "},
};

// Yellow, between the two magenta rules.
constexpr NoticeLine kRegistration[] = {
    {13, 10, "If you find ORTHIX useful, please register your copy."},
    {14, 10, "Registered users receive the latest version on a disk, a"},
    {15, 10, "printed guide and notice of updates. To register, send"},
    {16, 10, "your name and address with a contribution of your choice to"},
    {17, 10, "the address below. Your support keeps this program growing."},
};

// Black on light grey: a made-up address.
constexpr NoticeLine kAddress[] = {
    {19, 12, "Orthix Software Company"},
    {20, 12, "           1 Nowhere Lane"},
    {21, 12, "           Imaginary Town, XX 00000"},
};

constexpr int kPaper = pc::light_grey;
constexpr int kInk = pc::black;
constexpr int kRuleColor = pc::magenta;
constexpr int kHeadingColor = pc::blinking(pc::light_green);
constexpr int kHighlightColor = pc::yellow;
constexpr int kPromptColor = pc::red;

void write_lines(Console& console, std::span<const NoticeLine> lines) {
  for (const NoticeLine& line : lines) {
    console.locate(line.row, line.column);
    console.write_line(line.text);
  }
}

}  // namespace

void show_closing_notice(Console& console) {
  const std::string rule = double_rule(80);

  console.set_color(kInk, kPaper);
  console.clear_screen();
  console.set_width(80);
  console.clear_screen();
  console.locate(1, 1);
  console.write_line(std::string(80, cp437::kDarkShade));
  write_lines(console, kTerms);

  console.locate(11, 1);
  console.set_color(kRuleColor, kPaper);
  console.write_line(rule);
  console.locate(12, 15);
  console.set_color(kHeadingColor, kPaper);
  console.write_line("                  IMPORTANT  ");
  console.set_color(kHighlightColor, kPaper);
  write_lines(console, kRegistration);
  console.locate(18, 1);
  console.set_color(kRuleColor, kPaper);
  console.write_line(rule);

  console.set_color(kInk, kPaper);
  write_lines(console, kAddress);
  console.set_color(kHighlightColor, kPaper);
  console.locate(22, 12);
  console.write_line(std::string(40, ' ') + "Thank you!");

  // Row 25 lies outside the scrolling area: no line end there.
  console.set_color(kPromptColor, kPaper);
  console.locate(25, 2);
  console.write_text("Press Any Key to leave program...");
  console.wait_key();
}

}  // namespace orthix
