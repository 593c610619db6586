#include "widgets/message_box.h"
namespace orthix {
void show_message_box(Console&, ProgramState&, std::string_view, std::string_view, std::int16_t, std::int16_t,
                      std::int16_t, std::int16_t, std::int16_t) {}
}
