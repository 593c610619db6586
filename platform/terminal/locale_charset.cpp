// Each upper-half byte decoded by the C library in the current locale.
#include "platform/terminal/locale_charset.h"

#include <cstdlib>
#include <cwchar>
#include <cwctype>

namespace orthix {

std::optional<UpperHalf> single_byte_upper_half() {
  if (MB_CUR_MAX != 1) return std::nullopt;
  UpperHalf table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const char byte = static_cast<char>(0x80 + i);
    std::mbstate_t state{};
    wchar_t wide = 0;
    if (std::mbrtowc(&wide, &byte, 1, &state) != 1 || std::iswcntrl(static_cast<wint_t>(wide)) != 0) continue;
    table[i] = static_cast<char32_t>(wide);
  }
  return table;
}

}  // namespace orthix
