// The pop-up numbered menu: arrows or a digit move the highlight, Enter
// confirms; the choice goes to menu_choice.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/program_state.h"
#include "console/console.h"

namespace orthix {

void select_from_menu(Console& console, ProgramState& state, std::int16_t count, std::int16_t top_row,
                      std::int16_t item_fg, std::int16_t item_bg, std::string_view item1, std::string_view item2,
                      std::string_view item3, std::string_view item4, std::string_view item5,
                      std::string_view item6);

}  // namespace orthix
