// The locale's own character set where it is one byte a character (Latin-1
// and the like): what each byte from 0x80 up stands for, so typed text is
// read as the terminal of that locale sends it.
#pragma once

#include <optional>

#include "platform/terminal/model/upper_half.h"

namespace orthix {

// The characters of bytes 0x80-0xFF in the current locale (LC_CTYPE), 0
// for a byte that is a control or no character; nothing where the locale's
// set takes more than one byte a character (UTF-8).
std::optional<UpperHalf> single_byte_upper_half();

}  // namespace orthix
