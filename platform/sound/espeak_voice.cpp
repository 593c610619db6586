// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Spoken words through eSpeak NG (the one file with its headers). eSpeak NG
// keeps its state in globals and is not thread-safe, so one thread of the
// process, started with the first voice or list, loads the library and does
// every call into it; the voices hand it jobs. Synthesis is to memory: the
// callback collects eSpeak NG's 16-bit mono samples, and the finished word
// goes to the sound device, which plays it in its turn at its own rate.
#include "platform/sound/espeak_voice.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "console/shown_text.h"
#include "console/text_helpers.h"
#include "platform/shared_library.h"
#include "platform/sound/locale_voice.h"

namespace orthix {
namespace {

// The longest the voice waits for its words outside the way out: a few
// words' synthesis.
constexpr auto kLongestFinish = std::chrono::seconds(10);

// Samples this close to 0 around a word are the silence eSpeak NG puts
// before and after it; cut, they no longer delay the word or the next sound.
constexpr int kQuiet = 64;

// The entry points of libespeak-ng the voice uses.
struct Espeak : EntryPoints {
  Espeak() : EntryPoints(EspeakVoice::kLibrary) {}
  EntryPoint<decltype(&espeak_ng_InitializePath)> initialize_path{*this, "espeak_ng_InitializePath"};
  EntryPoint<decltype(&espeak_ng_Initialize)> initialize{*this, "espeak_ng_Initialize"};
  EntryPoint<decltype(&espeak_ng_InitializeOutput)> initialize_output{*this, "espeak_ng_InitializeOutput"};
  EntryPoint<decltype(&espeak_ng_GetSampleRate)> get_sample_rate{*this, "espeak_ng_GetSampleRate"};
  EntryPoint<decltype(&espeak_ng_GetStatusCodeMessage)> status_message{*this, "espeak_ng_GetStatusCodeMessage"};
  EntryPoint<decltype(&espeak_ng_ClearErrorContext)> clear_error_context{*this, "espeak_ng_ClearErrorContext"};
  EntryPoint<decltype(&espeak_ng_SetVoiceByName)> set_voice_by_name{*this, "espeak_ng_SetVoiceByName"};
  EntryPoint<decltype(&espeak_ng_Synthesize)> synthesize{*this, "espeak_ng_Synthesize"};
  EntryPoint<decltype(&espeak_SetSynthCallback)> set_synth_callback{*this, "espeak_SetSynthCallback"};
  EntryPoint<decltype(&espeak_ListVoices)> list_voices{*this, "espeak_ListVoices"};
  EntryPoint<decltype(&espeak_SetParameter)> set_parameter{*this, "espeak_SetParameter"};
  EntryPoint<decltype(&espeak_GetParameter)> get_parameter{*this, "espeak_GetParameter"};
  EntryPoint<decltype(&espeak_Info)> info{*this, "espeak_Info"};
};

std::string status_text(const Espeak& e, espeak_ng_STATUS status) {
  char text[512] = {};
  e.status_message(status, text, sizeof text);
  return text;
}

// The samples of the word being synthesised (engine thread only).
std::vector<std::int16_t>& collected() {
  static std::vector<std::int16_t> samples;
  return samples;
}

int collect_samples(short* samples, int count, espeak_EVENT* /*events*/) {
  if (samples != nullptr && count > 0) collected().insert(collected().end(), samples, samples + count);
  return 0;  // go on
}

// The one thread that talks to eSpeak NG. Made at first use and kept for
// the rest of the process (never destroyed: a voice may be in use until the
// very end).
class Engine {
 public:
  static Engine& get() {
    static auto* const kEngine = new Engine;
    return *kEngine;
  }

  // Runs the job on the engine thread and returns its result.
  template <typename F>
  auto call(F job) -> decltype(job()) {
    std::packaged_task<decltype(job())()> task(std::move(job));
    auto result = task.get_future();
    post([&task] { task(); });
    return result.get();
  }

  void post(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  // Engine thread only: the library, loaded and started at the first call;
  // nullptr when it cannot be, with the reason in problem().
  const Espeak* espeak() {
    if (!started_) start();
    return ready_ ? e_ : nullptr;
  }
  const std::string& problem() const { return problem_; }
  unsigned rate() const { return rate_; }

  // Engine thread only: makes `name` the voice; false when there is none.
  bool use_voice(const std::string& name) {
    if (name == current_voice_) return true;
    if (e_->set_voice_by_name(name.c_str()) != ENS_OK) return false;
    current_voice_ = name;
    current_rate_ = 0;  // set again for the new voice
    return true;
  }

  // Engine thread only: the speaking rate in words a minute, 0 for eSpeak
  // NG's own.
  void use_rate(int rate) {
    const int wanted = rate > 0 ? rate : default_rate_;
    if (wanted == current_rate_ || wanted <= 0) return;
    if (e_->set_parameter(espeakRATE, wanted, 0) == EE_OK) current_rate_ = wanted;
  }

  // Engine thread only: the word's samples at rate(), silence around it cut.
  std::vector<std::int16_t> synthesise(const std::string& word) const {
    auto& samples = collected();
    samples.clear();
    e_->synthesize(word.c_str(), word.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    const auto loud = [](std::int16_t s) { return std::abs(static_cast<int>(s)) >= kQuiet; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return first < last ? std::vector<std::int16_t>(first, last) : std::vector<std::int16_t>{};
  }

 private:
  Engine() {
    std::thread([this] { run(); }).detach();
  }

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !jobs_.empty(); });
      auto job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  void start() {
    started_ = true;
    const auto& e = entry_points_once<Espeak>();
    if (!e.found()) {
      problem_ = "eSpeak NG cannot be loaded (" + e.problem() + "); it is in the package libespeak-ng1";
      return;
    }
    if (!e.complete()) {
      problem_ = "eSpeak NG cannot be used: " + e.problem();
      return;
    }
    e_ = &e;
    // The data folder: ESPEAK_DATA_PATH, ~/espeak-ng-data, else the system's.
    e_->initialize_path(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = e_->initialize(&context);
    e_->clear_error_context(&context);
    if (status != ENS_OK) {
      problem_ = "eSpeak NG's data cannot be read (" + status_text(*e_, status) +
                 "); it is in the package espeak-ng-data";
      return;
    }
    // Synchronous output to the callback: no audio device of its own.
    const espeak_ng_STATUS output = e_->initialize_output(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    const int rate = e_->get_sample_rate();
    if (output != ENS_OK || rate <= 0) {
      problem_ = "eSpeak NG cannot synthesise (" + status_text(*e_, output) + ")";
      return;
    }
    rate_ = static_cast<unsigned>(rate);
    default_rate_ = e_->get_parameter(espeakRATE, 0);
    e_->set_synth_callback(collect_samples);
    ready_ = true;
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;

  // Engine thread only.
  const Espeak* e_ = nullptr;
  bool started_ = false;
  bool ready_ = false;
  std::string problem_;
  unsigned rate_ = 0;
  std::string current_voice_;
  int default_rate_ = 0;
  int current_rate_ = 0;
};

// One voice as eSpeak NG describes it.
struct VoiceInfo {
  std::string name;        // "English (Great Britain)"
  std::string identifier;  // "gmw/en"
  // Its languages, each with its priority for the voice (lower: a better
  // choice for that language), its own language first.
  std::vector<std::pair<int, std::string>> languages;
};

// Engine thread only: every voice eSpeak NG has.
std::vector<VoiceInfo> all_voices(const Espeak& e) {
  std::vector<VoiceInfo> out;
  const espeak_VOICE** voices = e.list_voices(nullptr);
  for (; voices != nullptr && *voices != nullptr; ++voices) {
    const espeak_VOICE& v = **voices;
    VoiceInfo info{v.name != nullptr ? v.name : "", v.identifier != nullptr ? v.identifier : "", {}};
    // languages: a priority byte, then a name and its 0, repeated; a 0 byte
    // where a priority would be ends the list.
    for (const char* at = v.languages; at != nullptr && *at != 0;) {
      const std::string language(at + 1);
      info.languages.emplace_back(static_cast<unsigned char>(*at), language);
      at += language.size() + 2;
    }
    if (!info.name.empty()) out.push_back(std::move(info));
  }
  return out;
}

// The voice `wanted` names: a voice's name, its identifier ("gmw/en") or the
// identifier's last part, else the voice that best speaks that language; in
// any case. nullptr when none does.
const VoiceInfo* find_voice(const std::vector<VoiceInfo>& voices, std::string_view wanted) {
  const std::string key = to_lower(wanted);
  for (const VoiceInfo& v : voices) {
    const std::string id = to_lower(v.identifier);
    if (to_lower(v.name) == key || id == key || id.substr(id.rfind('/') + 1) == key) return &v;
  }
  const VoiceInfo* best = nullptr;
  int best_priority = 0;
  for (const VoiceInfo& v : voices) {
    for (const auto& [priority, language] : v.languages) {
      if (to_lower(language) == key && (best == nullptr || priority < best_priority)) {
        best = &v;
        best_priority = priority;
      }
    }
  }
  return best;
}

// Engine thread only: the names of eSpeak NG's voice variants ("f3",
// "klatt"), as its data spells them: the files of its voices/!v folder,
// where it looks for them (its list of variant voices leaves some out).
std::vector<std::string> all_variants(const Espeak& e) {
  std::vector<std::string> out;
  const char* data = nullptr;
  e.info(&data);
  if (data == nullptr) return out;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(data) / "voices" / "!v", error)) {
    if (entry.is_regular_file(error)) out.push_back(entry.path().filename().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The variant as eSpeak NG's data spells it, in any case; "" when it has none
// of that name.
std::string find_variant(const std::vector<std::string>& variants, std::string_view wanted) {
  const std::string key = to_lower(wanted);
  for (const std::string& v : variants) {
    if (to_lower(v) == key) return v;
  }
  return "";
}

// A few variants for the refusal: the plain female and male ones first.
std::string some_variants(std::vector<std::string> variants) {
  std::stable_partition(variants.begin(), variants.end(), [](const std::string& v) {
    return v.size() == 2 && (v[0] == 'f' || v[0] == 'm') && v[1] >= '0' && v[1] <= '9';
  });
  std::string out;
  for (std::size_t i = 0; i < variants.size() && i < 8; ++i) out += (i == 0 ? "" : ", ") + variants[i];
  return variants.size() > 8 ? out + " ..." : out;
}

// What open() settled on: what was asked for and the voice that answers.
struct Chosen {
  std::string asked;
  std::string name;
};

// Engine thread only: the voice `wanted` names, "+variant" included, made
// the engine's voice; or why there is none.
std::variant<Chosen, std::string> choose_voice(Engine& engine, const Espeak& e, const std::string& wanted) {
  const std::size_t plus = wanted.find('+');
  const std::string voice_part = wanted.substr(0, plus);
  const auto voices = all_voices(e);
  const VoiceInfo* voice = find_voice(voices, voice_part);
  if (voice == nullptr) {
    return "eSpeak NG has no voice \"" + shown_text(voice_part) + "\" (orthix --voices lists them)";
  }
  std::string name = voice->name;
  if (plus != std::string::npos) {
    const std::string variant_part = wanted.substr(plus + 1);
    const std::vector<std::string> variants = all_variants(e);
    const std::string variant = find_variant(variants, variant_part);
    if (variant.empty()) {
      return "eSpeak NG has no voice variant \"" + shown_text(variant_part) + "\" (it has " + some_variants(variants) +
             ")";
    }
    name += "+" + variant;
  }
  if (!engine.use_voice(name)) return "eSpeak NG cannot load the voice \"" + shown_text(wanted) + "\"";
  return Chosen{wanted, name};
}

}  // namespace

std::variant<std::unique_ptr<EspeakVoice>, std::string> EspeakVoice::open(const std::optional<std::string>& name,
                                                                          SoundDevice& device, std::optional<int> rate,
                                                                          Now now, std::string_view list_language) {
  Engine& engine = Engine::get();
  auto chosen = engine.call([&engine, &name, list_language]() -> std::variant<Chosen, std::string> {
    const Espeak* e = engine.espeak();
    if (e == nullptr) return engine.problem();
    if (name) return choose_voice(engine, *e, *name);
    std::vector<std::string> languages;
    for (const VoiceInfo& v : all_voices(*e)) {
      for (const auto& language : v.languages) languages.push_back(language.second);
    }
    std::string wanted = list_language.empty() ? "" : voice_for_list(list_language, languages);
    if (wanted.empty()) wanted = voice_for_locale(messages_locale(), languages);
    return choose_voice(engine, *e, wanted);
  });
  if (const auto* problem = std::get_if<std::string>(&chosen)) return *problem;
  const Chosen& voice = std::get<Chosen>(chosen);
  return std::unique_ptr<EspeakVoice>(
      new EspeakVoice(voice.asked, voice.name, rate.value_or(0), device, std::move(now)));
}

std::variant<std::vector<VoiceEntry>, std::string> EspeakVoice::voices() {
  Engine& engine = Engine::get();
  return engine.call([&engine]() -> std::variant<std::vector<VoiceEntry>, std::string> {
    const Espeak* e = engine.espeak();
    if (e == nullptr) return engine.problem();
    std::vector<VoiceEntry> out;
    for (const VoiceInfo& v : all_voices(*e)) {
      out.push_back({v.languages.empty() ? "" : v.languages.front().second, v.name});
    }
    std::sort(out.begin(), out.end(), [](const VoiceEntry& a, const VoiceEntry& b) {
      return std::pair(a.language, a.name) < std::pair(b.language, b.name);
    });
    return out;
  });
}

// What the voice and its synthesis jobs share: the words on their way to the
// device, and whether the device may still be handed any.
struct EspeakVoice::Sayings {
  Sayings(SoundDevice& d, std::string voice, int words_a_minute, Now clock)
      : device(d), voice_name(std::move(voice)), rate(words_a_minute), now(std::move(clock)) {}
  SoundDevice& device;
  const std::string voice_name;
  const int rate;  // words a minute, 0 for eSpeak NG's own
  const Now now;
  // When the sayings handed to the device so far have been heard at the
  // earliest: each lasts its length from when it was handed over or the one
  // before it ends.
  WayOut::Clock::time_point heard_until{};
  std::mutex mutex;
  std::condition_variable all_said;
  std::size_t outstanding = 0;  // words handed over, not yet at the device
  std::string last_saying;      // the saying handed over last, its parts joined by line ends
  bool closed = false;          // the way out is over: the device takes no more
};

EspeakVoice::EspeakVoice(std::string asked, const std::string& voice_name, int rate, SoundDevice& device, Now now)
    : asked_(std::move(asked)), voice_name_(voice_name),
      sayings_(std::make_shared<Sayings>(device, voice_name, rate, std::move(now))) {}

EspeakVoice::~EspeakVoice() { finish(WayOut::within(kLongestFinish)); }

void EspeakVoice::say(std::string_view word) { say_parts({std::string(word)}); }

void EspeakVoice::say_with_sentence(std::string_view word, std::string_view sentence) {
  say_parts({std::string(word), std::string(sentence), std::string(word)});
}

void EspeakVoice::say_parts(std::vector<std::string> parts) {
  std::string saying;
  for (const std::string& part : parts) saying += part + "\n";
  {
    std::lock_guard lock(sayings_->mutex);
    Sayings& s = *sayings_;
    if (s.closed) return;
    // The device's pending recordings are this voice's sayings on their way.
    const std::size_t queued = s.outstanding + s.device.recordings_pending();
    const bool still_heard = queued > 0 || s.now() < s.heard_until;
    if (still_heard && s.last_saying == saying) return;
    if (queued >= kMostSayings) return;
    s.last_saying = std::move(saying);
    ++s.outstanding;
  }
  Engine::get().post([sayings = sayings_, texts = std::move(parts)] {
    Engine& engine = Engine::get();
    bool wanted = false;
    {
      std::lock_guard lock(sayings->mutex);
      wanted = !sayings->closed;
    }
    std::vector<std::int16_t> samples;
    if (wanted && engine.espeak() != nullptr && engine.use_voice(sayings->voice_name)) {
      engine.use_rate(sayings->rate);
      const auto pause = static_cast<std::size_t>(kPauseBetweenParts * engine.rate());
      for (const std::string& text : texts) {
        std::vector<std::int16_t> part = engine.synthesise(text);
        if (part.empty()) continue;
        if (!samples.empty()) samples.resize(samples.size() + pause, 0);
        samples.insert(samples.end(), part.begin(), part.end());
      }
    }
    std::lock_guard lock(sayings->mutex);
    // Handed over under the lock, so nothing reaches the device once the
    // way out has closed it.
    if (!sayings->closed && !samples.empty()) {
      const auto length = std::chrono::duration_cast<WayOut::Clock::duration>(
          std::chrono::duration<double>(static_cast<double>(samples.size()) / engine.rate()));
      sayings->heard_until = std::max(sayings->heard_until, sayings->now()) + length;
      sayings->device.play_samples(std::move(samples), engine.rate());
    }
    --sayings->outstanding;
    sayings->all_said.notify_all();
  });
}

void EspeakVoice::finish() {
  std::unique_lock lock(sayings_->mutex);
  WayOut::within(kLongestFinish).wait(sayings_->all_said, lock, [this] { return sayings_->outstanding == 0; });
}

void EspeakVoice::finish(const WayOut& way_out) {
  std::unique_lock lock(sayings_->mutex);
  if (sayings_->closed) return;
  way_out.wait(sayings_->all_said, lock, [this] { return sayings_->outstanding == 0; });
  sayings_->closed = true;
}

}  // namespace orthix
