// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The drill's words spoken by eSpeak NG (libespeak-ng opened when a spoken
// option is given, not linked) and played through the sound device after the
// tones already handed to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/voice.h"
#include "platform/sound/sound_device.h"
#include "platform/way_out.h"

namespace orthix {

// One voice eSpeak NG has: its language (what --voice takes) and its name.
struct VoiceEntry {
  std::string language;
  std::string name;
};

class EspeakVoice : public Voice {
 public:
  // The clock that tells how long a saying is still heard.
  using Now = std::function<WayOut::Clock::time_point()>;

  // The run-time name of libespeak-ng, opened with the first voice or list.
  static constexpr const char* kLibrary = "libespeak-ng.so.1";

  // The voice `name` (a voice's name or identifier, or a language such as
  // "de" or "pt-br": its best voice; after a "+" one of eSpeak NG's variants,
  // "en+f3"), or without one the language of the word list (`list_language`,
  // "fr", "en_GB") or else of the locale when eSpeak NG has it and English
  // otherwise, speaking into `device` at `rate` words a minute (80 to 450;
  // without it eSpeak NG's own). The reason, in one line, when eSpeak NG or
  // its data cannot be loaded or it has no such voice or variant.
  static std::variant<std::unique_ptr<EspeakVoice>, std::string> open(
      const std::optional<std::string>& name, SoundDevice& device, std::optional<int> rate = std::nullopt,
      Now now = WayOut::Clock::now, std::string_view list_language = {});
  // Every voice, sorted by language and name; or why there is no list.
  static std::variant<std::vector<VoiceEntry>, std::string> voices();

  // Lets the words already said reach the device first, for a few seconds
  // at most.
  ~EspeakVoice() override;
  EspeakVoice(const EspeakVoice&) = delete;
  EspeakVoice& operator=(const EspeakVoice&) = delete;

  // Hands the word to the synthesis thread; its samples follow whatever the
  // device was handed before they are ready. Nothing is added while the same
  // saying is still queued or being said (F5 pressed again and again during
  // it says it once: it is heard until the device has it no more and its
  // length has passed since it was handed over), nor beyond kMostSayings
  // queued: memory stays flat however often it is asked.
  void say(std::string_view word) override;
  // The word, the sentence and the word again as one saying, a pause
  // between them; queued, and left out while it is being said, as one.
  void say_with_sentence(std::string_view word, std::string_view sentence) override;
  // Waits until every word said so far has been handed to the device.
  void finish();
  // The same, until the way out is over at the latest; the words not yet
  // synthesised by then are not said, and nothing reaches the device after.
  void finish(const WayOut& way_out);

  // What was asked for (--voice, or the locale's language: "de", "pt-br")
  // and the eSpeak NG voice that answered ("German").
  const std::string& asked() const { return asked_; }
  const std::string& voice_name() const { return voice_name_; }

  // Sayings queued at once, the one being heard included.
  static constexpr std::size_t kMostSayings = 3;
  // The silence between the parts of a saying with a sentence.
  static constexpr double kPauseBetweenParts = 0.5;

 private:
  // Shared with the synthesis jobs, which may outlive the voice when the way
  // out lets them go.
  struct Sayings;
  EspeakVoice(std::string asked, const std::string& voice_name, int rate, SoundDevice& device, Now now);
  void say_parts(std::vector<std::string> parts);

  const std::string asked_;
  const std::string voice_name_;
  std::shared_ptr<Sayings> sayings_;
};

}  // namespace orthix
