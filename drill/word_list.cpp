/*
 * Rewinding zeroes the list's line and offset together; a session using the built-in list does so
 * before filling its table.
 */
#include "drill/word_list.h"
namespace orthix {
std::string WordList::next_word() { return {}; }
void WordList::rewind_word_list() { line_ = 0; offset_ = 0; }
}
