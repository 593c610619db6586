// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The voice that says the drill's words aloud. The host hands out the one it
// carries: eSpeak NG through the sound device, none at all, or a recording
// one on virtual time.
#pragma once

#include <string_view>

namespace orthix {

class Voice {
 public:
  virtual ~Voice() = default;
  // Say the word (UTF-8, as written) after the sound already handed to the
  // speaker. Never blocks: the words are spoken while the program goes on.
  virtual void say(std::string_view word) = 0;
  // A dictated word with its sentence (both UTF-8), as a spelling test says
  // it: the word, the sentence, the word again. A voice that can treats the
  // three as one saying; this one hands them over in turn.
  virtual void say_with_sentence(std::string_view word, std::string_view sentence) {
    say(word);
    say(sentence);
    say(word);
  }
};

// The voice of a run without spoken words: says nothing.
class NoVoice : public Voice {
 public:
  void say(std::string_view /*word*/) override {}
  void say_with_sentence(std::string_view /*word*/, std::string_view /*sentence*/) override {}
};

}  // namespace orthix
