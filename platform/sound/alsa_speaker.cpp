// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Tones and recorded sound through ALSA's default PCM. A player thread turns
// each tone into square-wave frames and writes them, and writes the samples
// of recorded sound (spoken words) in their turn; the console has already
// timed the tone, so nothing here waits for the device on the program's
// behalf. The device is used without blocking, so a sound server that stops
// answering can delay the way out by a few seconds at most; a device stuck
// inside a write (a pipe into a command that stopped reading) is let go with
// its thread.
// libasound is opened with the first device, not linked.
#include "platform/sound/alsa_speaker.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/child_signal_mask.h"
#include "platform/shared_library.h"
#include "platform/sound/resample.h"

namespace orthix {

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned kRequestedRate = 48000;
// The device's buffer: long enough that a busy machine does not starve it.
constexpr unsigned kBufferMicroseconds = 100000;
// Silence written ahead of the first tone of a series. The console starts
// each following tone when the previous one ends on its own clock, so this
// lead is what lets the next tone's frames arrive before the device runs dry.
constexpr double kLeadSeconds = 0.04;
// A tenth of full scale: a square wave at full scale is harsh.
constexpr std::int16_t kAmplitude = 3277;
constexpr std::int16_t kLowAmplitude = -kAmplitude;
// No tone is longer than this; it keeps frame counts small and finite.
constexpr double kLongestToneSeconds = 3600;
constexpr snd_pcm_uframes_t kLargestChunk = 4096;
// How long one wait for room in the buffer lasts before the player looks
// whether it was silenced.
constexpr int kWaitMilliseconds = 50;
// Beyond the sound still to be heard, how long the way out waits for it.
constexpr double kDrainGraceSeconds = 2.0;

// The longest a drain outside the way out waits: the sound of a whole
// session's tones, with room to spare.
constexpr auto kLongestDrain = std::chrono::seconds(30);

// How long the way out waits for the player thread to finish and close the
// device before it lets the thread go.
constexpr auto kLetGo = std::chrono::milliseconds(300);
constexpr auto kLetGoDropped = std::chrono::milliseconds(20);

// Installed before anything is opened: ALSA would otherwise print its
// complaints (eight lines on a machine without a sound card) onto the screen.
void ignore_alsa_message(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                         const char* /*format*/, ...) {}

// The entry points of libasound the speaker uses. Kept open for the rest of
// the run: a player thread that was let go may still be inside it.
struct Alsa : EntryPoints {
  Alsa() : EntryPoints(AlsaSpeaker::kLibrary) {}
  EntryPoint<decltype(&snd_lib_error_set_handler)> lib_error_set_handler{*this, "snd_lib_error_set_handler"};
  EntryPoint<decltype(&snd_pcm_open)> pcm_open{*this, "snd_pcm_open"};
  EntryPoint<decltype(&snd_pcm_close)> pcm_close{*this, "snd_pcm_close"};
  EntryPoint<decltype(&snd_pcm_set_params)> pcm_set_params{*this, "snd_pcm_set_params"};
  EntryPoint<decltype(&snd_pcm_get_params)> pcm_get_params{*this, "snd_pcm_get_params"};
  EntryPoint<decltype(&snd_pcm_sw_params_sizeof)> sw_params_sizeof{*this, "snd_pcm_sw_params_sizeof"};
  EntryPoint<decltype(&snd_pcm_sw_params_current)> sw_params_current{*this, "snd_pcm_sw_params_current"};
  EntryPoint<decltype(&snd_pcm_sw_params_set_start_threshold)> sw_params_set_start_threshold{
      *this, "snd_pcm_sw_params_set_start_threshold"};
  EntryPoint<decltype(&snd_pcm_sw_params)> sw_params{*this, "snd_pcm_sw_params"};
  EntryPoint<decltype(&snd_pcm_hw_params_sizeof)> hw_params_sizeof{*this, "snd_pcm_hw_params_sizeof"};
  EntryPoint<decltype(&snd_pcm_hw_params_current)> hw_params_current{*this, "snd_pcm_hw_params_current"};
  EntryPoint<decltype(&snd_pcm_hw_params_get_rate)> hw_params_get_rate{*this, "snd_pcm_hw_params_get_rate"};
  EntryPoint<decltype(&snd_pcm_state)> pcm_state{*this, "snd_pcm_state"};
  EntryPoint<decltype(&snd_pcm_prepare)> pcm_prepare{*this, "snd_pcm_prepare"};
  EntryPoint<decltype(&snd_pcm_writei)> pcm_writei{*this, "snd_pcm_writei"};
  EntryPoint<decltype(&snd_pcm_wait)> pcm_wait{*this, "snd_pcm_wait"};
  EntryPoint<decltype(&snd_pcm_recover)> pcm_recover{*this, "snd_pcm_recover"};
  EntryPoint<decltype(&snd_pcm_drain)> pcm_drain{*this, "snd_pcm_drain"};
  EntryPoint<decltype(&snd_pcm_drop)> pcm_drop{*this, "snd_pcm_drop"};
};

// libasound, loaded at the first call and never unloaded; nullptr when it is
// missing or incomplete, which counts as no sound device.
const Alsa* alsa() {
  const Alsa& loaded = entry_points_once<Alsa>();
  return loaded.complete() ? &loaded : nullptr;
}

}  // namespace

// Shared by the speaker and its thread: a thread that is let go keeps it.
class AlsaSpeaker::Player : public std::enable_shared_from_this<Player> {
 public:
  Player(const Alsa& alsa, snd_pcm_t* pcm, unsigned rate, snd_pcm_uframes_t chunk)
      : a_(alsa), pcm_(pcm), rate_(rate), chunk_(std::clamp<snd_pcm_uframes_t>(chunk, 1, kLargestChunk)),
        frames_(chunk_) {}

  // Started once the player is shared; the thread holds its own share.
  void start_thread() {
    thread_ = std::thread([self = shared_from_this()] { self->run(); });
  }

  // Lets the thread end and close the device; a thread that does not end
  // soon (stuck in a write, or closing a pipe whose command never exits) is
  // let go, and the device with it: nothing may hold up the way out.
  void shut_down() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    ++silences_;
    ++cuts_;
    wake_.notify_one();
    // A device given up at the way out is not waited for again.
    if (finished_.wait_for(lock, dropped_ ? kLetGoDropped : kLetGo, [this] { return thread_done_; })) {
      lock.unlock();
      thread_.join();
    } else {
      lock.unlock();
      thread_.detach();
    }
  }

  unsigned rate() const { return rate_; }

  void start(int frequency, double seconds) {
    if (!(seconds > 0)) return;
    const auto frames = std::llround(std::min(seconds, kLongestToneSeconds) * rate_);
    if (frames <= 0) return;
    {
      std::lock_guard lock(mutex_);
      if (dropped_) return;
      queue_.push_back(Sound{frequency, frames, nullptr});
      pending_frames_ += frames;
    }
    wake_.notify_one();
  }

  // Queued after what was handed over before, at the device's rate.
  void play_samples(const std::vector<std::int16_t>& samples, unsigned rate) {
    auto converted = std::make_shared<const std::vector<std::int16_t>>(resample(samples, rate, rate_));
    if (converted->empty()) return;
    {
      std::lock_guard lock(mutex_);
      if (dropped_) return;
      const auto frames = static_cast<std::int64_t>(converted->size());
      queue_.push_back(Sound{0, frames, std::move(converted)});
      pending_frames_ += frames;
      ++recordings_pending_;
    }
    wake_.notify_one();
  }

  // Forgets the tones, the sounding one included; recorded sound, queued or
  // playing, is still heard. The device's buffer is dropped only when it
  // holds no recorded sound.
  void silence() {
    {
      std::lock_guard lock(mutex_);
      for (auto k = queue_.begin(); k != queue_.end();) {
        if (k->samples) {
          ++k;
          continue;
        }
        pending_frames_ -= k->frames;
        k = queue_.erase(k);
      }
      pending_frames_ -= current_tone_frames_;
      current_tone_frames_ = 0;
      ++silences_;
      if (!recorded_in_buffer_) drop_wanted_ = true;
    }
    wake_.notify_one();
  }

  // Waits until the device has played everything handed over, but no longer
  // than that sound lasts and a little grace, nor past the way out: a device
  // that stopped playing must not keep the program from ending. One that
  // missed the deadline is dropped: what is queued will not be heard, it
  // takes no more sound and is not waited for again.
  void drain(const WayOut& way_out) {
    std::unique_lock lock(mutex_);
    if (dropped_) return;
    const double seconds = static_cast<double>(pending_frames_) / rate_ + kBufferMicroseconds / 1e6 + kLeadSeconds +
                           kDrainGraceSeconds;
    const WayOut drain = way_out.by(
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
    drain_deadline_ = drain.deadline();
    drain_wanted_ = true;
    wake_.notify_one();
    if (!drain.wait(drained_, lock, [this] { return !drain_wanted_; })) {
      queue_.clear();
      pending_frames_ = 0;
      current_tone_frames_ = 0;
      recordings_pending_ = 0;
      ++silences_;
      ++cuts_;
      dropped_ = true;
    }
  }

  std::size_t recordings_pending() {
    std::lock_guard lock(mutex_);
    return recordings_pending_;
  }

 private:
  // A tone, or recorded sound (samples at the device's rate) when samples
  // is set.
  struct Sound {
    int frequency = 0;
    std::int64_t frames = 0;
    std::shared_ptr<const std::vector<std::int16_t>> samples;
  };

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || drop_wanted_ || !queue_.empty() || drain_wanted_; });
      if (stopping_) break;
      if (drop_wanted_) {
        drop_wanted_ = false;
        lock.unlock();
        a_.pcm_drop(pcm_);
        lock.lock();
      } else if (!queue_.empty()) {
        const Sound sound = queue_.front();
        queue_.pop_front();
        const bool recorded = sound.samples != nullptr;
        recorded_in_buffer_ = recorded;
        // A tone stops at a silence; recorded sound only when the device is
        // given up.
        const std::atomic<std::uint64_t>& stops = recorded ? cuts_ : silences_;
        const std::uint64_t generation = stops;
        current_tone_frames_ = recorded ? 0 : sound.frames;
        lock.unlock();
        if (recorded) {
          play_recorded(*sound.samples, stops, generation);
        } else {
          play(sound, generation);
        }
        lock.lock();
        if (!recorded) {
          pending_frames_ -= current_tone_frames_;
          current_tone_frames_ = 0;
        } else if (cuts_ == generation) {
          pending_frames_ -= sound.frames;
          --recordings_pending_;
        }
      } else {
        // Every tone handed over has been written: wait until it is heard.
        const auto deadline = drain_deadline_;
        lock.unlock();
        finish_playing(deadline);
        lock.lock();
        recorded_in_buffer_ = false;
        drain_wanted_ = false;
        drained_.notify_all();
      }
    }
    lock.unlock();
    a_.pcm_close(pcm_);
    lock.lock();
    thread_done_ = true;
    finished_.notify_all();
  }

  void play(const Sound& tone, std::uint64_t generation) {
    if (broken_) return;
    if (a_.pcm_state(pcm_) != SND_PCM_STATE_RUNNING && !begin_series(silences_, generation)) return;
    // Above half the frame rate a square wave cannot be played; like the
    // highest notes of the PC speaker it is not heard, so it is a rest.
    const bool audible = tone.frequency > 0 && 2 * static_cast<std::int64_t>(tone.frequency) < rate_;
    for (std::int64_t first = 0; first < tone.frames;) {
      const auto count = static_cast<snd_pcm_uframes_t>(
          std::min<std::int64_t>(tone.frames - first, static_cast<std::int64_t>(chunk_)));
      for (snd_pcm_uframes_t k = 0; k < count; ++k) {
        // Frame i lies in half-period floor(2 f i / rate): even halves high,
        // odd halves low. Exact integers keep the pitch true over any length.
        const std::int64_t i = first + static_cast<std::int64_t>(k);
        const bool high = ((std::int64_t{2} * tone.frequency * i) / rate_) % 2 == 0;
        frames_[k] = audible ? (high ? kAmplitude : kLowAmplitude) : std::int16_t{0};
      }
      if (!write(frames_.data(), count, silences_, generation)) return;
      first += static_cast<std::int64_t>(count);
    }
  }

  void play_recorded(const std::vector<std::int16_t>& samples, const std::atomic<std::uint64_t>& stops,
                     std::uint64_t generation) {
    if (broken_) return;
    if (a_.pcm_state(pcm_) != SND_PCM_STATE_RUNNING && !begin_series(stops, generation)) return;
    for (std::size_t first = 0; first < samples.size();) {
      const auto count = std::min<std::size_t>(samples.size() - first, static_cast<std::size_t>(chunk_));
      if (!write(samples.data() + first, static_cast<snd_pcm_uframes_t>(count), stops, generation)) return;
      first += count;
    }
  }

  // The device is idle: prepare it and put a little silence ahead.
  bool begin_series(const std::atomic<std::uint64_t>& stops, std::uint64_t generation) {
    if (a_.pcm_state(pcm_) != SND_PCM_STATE_PREPARED && a_.pcm_prepare(pcm_) < 0) {
      broken_ = true;
      return false;
    }
    std::fill(frames_.begin(), frames_.end(), std::int16_t{0});
    for (auto lead = std::llround(kLeadSeconds * rate_); lead > 0;) {
      const auto count = static_cast<snd_pcm_uframes_t>(std::min<long long>(lead, static_cast<long long>(chunk_)));
      if (!write(frames_.data(), count, stops, generation)) return false;
      lead -= static_cast<long long>(count);
    }
    return true;
  }

  // Writes count frames from `next`; false when stopped meanwhile (`stops`
  // moved on from `generation`) or when the device has failed for good.
  bool write(const std::int16_t* next, snd_pcm_uframes_t count, const std::atomic<std::uint64_t>& stops,
             std::uint64_t generation) {
    while (count > 0) {
      if (stops.load() != generation) return false;
      const auto written = a_.pcm_writei(pcm_, next, count);
      if (written == -EAGAIN || written == 0) {  // the buffer is full
        a_.pcm_wait(pcm_, kWaitMilliseconds);
        continue;
      }
      if (written < 0) {
        // An underrun or a suspend: recover quietly and go on.
        if (a_.pcm_recover(pcm_, static_cast<int>(written), 1) < 0) {
          broken_ = true;
          return false;
        }
        continue;
      }
      next += written;
      count -= static_cast<snd_pcm_uframes_t>(written);
    }
    return true;
  }

  // Lets the device play out what it holds, until the deadline at most.
  void finish_playing(Clock::time_point deadline) {
    if (broken_) return;
    if (a_.pcm_drain(pcm_) != -EAGAIN) return;
    while (a_.pcm_state(pcm_) == SND_PCM_STATE_DRAINING && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (a_.pcm_state(pcm_) == SND_PCM_STATE_DRAINING) a_.pcm_drop(pcm_);
  }

  const Alsa& a_;
  snd_pcm_t* const pcm_;
  const unsigned rate_;
  const snd_pcm_uframes_t chunk_;
  std::vector<std::int16_t> frames_;  // player thread only
  bool broken_ = false;               // player thread only

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable drained_;
  std::condition_variable finished_;
  std::deque<Sound> queue_;
  std::int64_t pending_frames_ = 0;       // handed over and not yet written out
  std::int64_t current_tone_frames_ = 0;  // the tone being written, counted in pending_frames_
  std::size_t recordings_pending_ = 0;    // recorded sounds queued or being written
  // Recorded sound was written since the device was last drained or dropped.
  bool recorded_in_buffer_ = false;
  std::atomic<std::uint64_t> silences_{0};  // stops the tone being written
  std::atomic<std::uint64_t> cuts_{0};      // stops everything: the device is given up
  bool drop_wanted_ = false;
  bool drain_wanted_ = false;
  Clock::time_point drain_deadline_{};
  bool stopping_ = false;
  bool dropped_ = false;      // a drain gave up on the device
  bool thread_done_ = false;  // the thread has closed the device and ended

  std::thread thread_;
};

std::unique_ptr<AlsaSpeaker> AlsaSpeaker::open() {
  const Alsa* library = alsa();
  if (library == nullptr) return nullptr;
  const Alsa& a = *library;
  a.lib_error_set_handler(ignore_alsa_message);
  snd_pcm_t* pcm = nullptr;
  // Without blocking: a device in use elsewhere cannot hold up the start,
  // and a stalled one cannot hold up the player. A device that pipes into a
  // command starts it here, and the command gets the ordinary signal mask.
  int opened = -1;
  with_ordinary_signal_mask([&] { opened = a.pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK); });
  if (opened < 0) return nullptr;
  auto fail = [&a, pcm] {
    a.pcm_close(pcm);
    return nullptr;
  };
  int set = -1;
  // Some devices (a file with a rate in its name) start their command only
  // once the parameters are known.
  with_ordinary_signal_mask([&] {
    set = a.pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRequestedRate, 1,
                           kBufferMicroseconds);
  });
  if (set < 0) return fail();

  // Start playing as soon as the first frames arrive: the lead of silence
  // already keeps the buffer ahead. (The alloca macros of the headers would
  // call the library by name.)
  std::vector<unsigned char> sw_space(a.sw_params_sizeof());
  auto* sw = reinterpret_cast<snd_pcm_sw_params_t*>(sw_space.data());
  if (a.sw_params_current(pcm, sw) < 0 || a.sw_params_set_start_threshold(pcm, sw, 1) < 0 || a.sw_params(pcm, sw) < 0) {
    return fail();
  }

  std::vector<unsigned char> hw_space(a.hw_params_sizeof());
  auto* hw = reinterpret_cast<snd_pcm_hw_params_t*>(hw_space.data());
  unsigned rate = 0;
  int direction = 0;
  if (a.hw_params_current(pcm, hw) < 0 || a.hw_params_get_rate(hw, &rate, &direction) < 0 || rate == 0) {
    return fail();
  }
  snd_pcm_uframes_t buffer = 0;
  snd_pcm_uframes_t period = 0;
  if (a.pcm_get_params(pcm, &buffer, &period) < 0) return fail();

  auto player = std::make_shared<Player>(a, pcm, rate, period);
  player->start_thread();
  return std::unique_ptr<AlsaSpeaker>(new AlsaSpeaker(std::move(player)));
}

AlsaSpeaker::AlsaSpeaker(std::shared_ptr<Player> player) : player_(std::move(player)) {}

// What was handed over is heard before the device closes, as far as the
// device lets it.
AlsaSpeaker::~AlsaSpeaker() {
  player_->drain(WayOut::within(kLongestDrain));
  player_->shut_down();
}

void AlsaSpeaker::start_tone(int frequency, double seconds) { player_->start(frequency, seconds); }
void AlsaSpeaker::silence() { player_->silence(); }
void AlsaSpeaker::play_samples(std::vector<std::int16_t> samples, unsigned rate) {
  player_->play_samples(samples, rate);
}
void AlsaSpeaker::drain() { player_->drain(WayOut::within(kLongestDrain)); }
void AlsaSpeaker::play_out(const WayOut& way_out) { player_->drain(way_out); }
std::size_t AlsaSpeaker::recordings_pending() { return player_->recordings_pending(); }
unsigned AlsaSpeaker::rate() const { return player_->rate(); }

}  // namespace orthix
