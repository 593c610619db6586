// The pop-up message box: one or two centred lines, "(Press A Key)", one key
// back in last_key, upper-cased.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/program_state.h"
#include "console/console.h"

namespace orthix {

void show_message_box(Console& console, ProgramState& state, std::string_view line1, std::string_view line2,
                      std::int16_t top_row, std::int16_t bottom_row, std::int16_t fg, std::int16_t bg,
                      std::int16_t shadow_color);

}  // namespace orthix
