#include "screens/closing_notice.h"
namespace orthix { void show_closing_notice(Console&) {} }
