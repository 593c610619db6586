// The drill's words spoken by eSpeak NG (libespeak-ng opened when a spoken
// option is given, not linked) and played through the sound device after the
// tones already handed to it.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "console/voice.h"
#include "platform/sound/sound_device.h"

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
  // or without one the language of the locale when eSpeak NG has it and
  // English otherwise, speaking into `device`. The reason, in one line, when
  // eSpeak NG or its data cannot be loaded or it has no such voice.
  static std::variant<std::unique_ptr<EspeakVoice>, std::string> open(const std::optional<std::string>& name,
                                                                      SoundDevice& device);
  // Every voice, sorted by language and name; or why there is no list.
  static std::variant<std::vector<VoiceEntry>, std::string> voices();

  // Lets every word already said reach the device first.
  ~EspeakVoice() override;
  EspeakVoice(const EspeakVoice&) = delete;
  EspeakVoice& operator=(const EspeakVoice&) = delete;

  // Hands the word to the synthesis thread; its samples follow whatever the
  // device was handed before they are ready.
  void say(std::string_view word) override;
  // Waits until every word said so far has been handed to the device.
  void finish();

  // What was asked for (--voice, or the locale's language: "de", "pt-br")
  // and the eSpeak NG voice that answered ("German").
  const std::string& asked() const { return asked_; }
  const std::string& voice_name() const { return voice_name_; }

 private:
  EspeakVoice(std::string asked, std::string voice_name, SoundDevice& device)
      : asked_(std::move(asked)), voice_name_(std::move(voice_name)), device_(device) {}
  void said_one();

  const std::string asked_;
  const std::string voice_name_;
  SoundDevice& device_;
  std::mutex mutex_;
  std::condition_variable all_said_;
  int outstanding_ = 0;  // words handed over, not yet at the device
};

}  // namespace orthix
