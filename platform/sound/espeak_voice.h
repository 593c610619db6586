// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The drill's words spoken by eSpeak NG (libespeak-ng opened when a spoken
// option is given, not linked) and played through the sound device after the
// tones already handed to it.
#pragma once

#include <cstddef>
#include <cstdint>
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
  // The run-time name of libespeak-ng, opened with the first voice or list.
  static constexpr const char* kLibrary = "libespeak-ng.so.1";

  // The voice `name` (a voice's name or identifier, or a language such as
  // "de" or "pt-br": its best voice),
  // or without one the language of the word list (`list_language`, "fr",
  // "en_GB") or else of the locale when eSpeak NG has it and English
  // otherwise, speaking into `device`. The reason, in one line, when eSpeak NG
  // or its data cannot be loaded or it has no such voice.
  static std::variant<std::unique_ptr<EspeakVoice>, std::string> open(
      const std::optional<std::string>& name, SoundDevice& device, std::string_view list_language = {});
  // Every voice, sorted by language and name; or why there is no list.
  static std::variant<std::vector<VoiceEntry>, std::string> voices();

  // Lets the words already said reach the device first, for a few seconds
  // at most.
  ~EspeakVoice() override;
  EspeakVoice(const EspeakVoice&) = delete;
  EspeakVoice& operator=(const EspeakVoice&) = delete;

  // Hands the word to the synthesis thread; its samples follow whatever the
  // device was handed before they are ready. Nothing is added while the same
  // word is still queued or being said (F5 held down says it once), nor
  // beyond kMostSayings queued: memory stays flat however often it is asked.
  void say(std::string_view word) override;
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

 private:
  // Shared with the synthesis jobs, which may outlive the voice when the way
  // out lets them go.
  struct Sayings;
  EspeakVoice(std::string asked, const std::string& voice_name, SoundDevice& device);

  const std::string asked_;
  const std::string voice_name_;
  std::shared_ptr<Sayings> sayings_;
};

}  // namespace orthix
