#include "widgets/menu_selector.h"
namespace orthix {
void select_from_menu(Console&, ProgramState& state, std::int16_t, std::int16_t, std::int16_t, std::int16_t,
                      std::string_view, std::string_view, std::string_view, std::string_view, std::string_view,
                      std::string_view) { state.menu_choice = 5; }
}
