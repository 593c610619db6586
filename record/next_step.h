// Where the main loop goes after a drill session or the results screen.
#pragma once

namespace orthix {

enum class NextStep { main_menu, results, start_over, closing_notice };

}  // namespace orthix
