// The single record of every value that more than one screen uses. Numbers are
// 16-bit signed; texts are code-page-437 byte strings.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orthix {

struct ProgramState {
  std::int16_t speed = 0;
  std::int16_t sound_off = 0;
  std::int16_t menu_choice = 0;
  std::string last_key;
  std::int16_t word_count = 0;
  std::int16_t score = 0;
  std::int16_t missed_count = 0;
  std::array<std::string, 51> missed_words{};  // slots 1-50; slot 0 unused
  std::array<std::string, 401> words{};        // slots 0-400; slot 0 unused
  std::string correct_word;
  std::string continue_key;
};

}  // namespace orthix
