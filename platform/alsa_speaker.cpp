// Tones through ALSA's default PCM. A player thread turns each tone into
// square-wave frames and writes them; the console has already timed the tone,
// so nothing here waits for the device on the program's behalf. The device is
// used without blocking, so a sound server that stops answering can delay
// the way out by a few seconds at most.
#include "platform/alsa_speaker.h"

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
#include <vector>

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
// No tone is longer than this; it keeps frame counts small and finite.
constexpr double kLongestToneSeconds = 3600;
constexpr snd_pcm_uframes_t kLargestChunk = 4096;
// How long one wait for room in the buffer lasts before the player looks
// whether it was silenced.
constexpr int kWaitMilliseconds = 50;
// Beyond the sound still to be heard, how long the way out waits for it.
constexpr double kDrainGraceSeconds = 2.0;

// Installed before anything is opened: ALSA would otherwise print its
// complaints (eight lines on a machine without a sound card) onto the screen.
void ignore_alsa_message(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

class AlsaSpeaker::Player {
 public:
  Player(snd_pcm_t* pcm, unsigned rate, snd_pcm_uframes_t chunk)
      : pcm_(pcm), rate_(rate), chunk_(std::clamp<snd_pcm_uframes_t>(chunk, 1, kLargestChunk)),
        frames_(chunk_), thread_([this] { run(); }) {}

  ~Player() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      ++silences_;
    }
    wake_.notify_one();
    thread_.join();
    snd_pcm_close(pcm_);
  }

  unsigned rate() const { return rate_; }

  void start(int frequency, double seconds) {
    if (!(seconds > 0)) return;
    const auto frames = std::llround(std::min(seconds, kLongestToneSeconds) * rate_);
    if (frames <= 0) return;
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(Tone{frequency, frames});
      pending_frames_ += frames;
    }
    wake_.notify_one();
  }

  void silence() {
    {
      std::lock_guard lock(mutex_);
      queue_.clear();
      pending_frames_ = 0;
      ++silences_;
      drop_wanted_ = true;
    }
    wake_.notify_one();
  }

  // Waits until the device has played everything handed over, but no longer
  // than that sound lasts and a little grace: a device that stopped playing
  // must not keep the program from ending.
  void drain() {
    std::unique_lock lock(mutex_);
    const double seconds = static_cast<double>(pending_frames_) / rate_ + kBufferMicroseconds / 1e6 +
                           kLeadSeconds + kDrainGraceSeconds;
    drain_deadline_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    drain_wanted_ = true;
    wake_.notify_one();
    drained_.wait_until(lock, drain_deadline_, [this] { return !drain_wanted_; });
    if (drain_wanted_) {
      // Given up: what is still queued will not be heard.
      queue_.clear();
      pending_frames_ = 0;
      ++silences_;
    }
  }

 private:
  struct Tone {
    int frequency = 0;
    std::int64_t frames = 0;
  };

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stopping_ || drop_wanted_ || !queue_.empty() || drain_wanted_; });
      if (stopping_) break;
      if (drop_wanted_) {
        drop_wanted_ = false;
        lock.unlock();
        snd_pcm_drop(pcm_);
        lock.lock();
      } else if (!queue_.empty()) {
        const Tone tone = queue_.front();
        queue_.pop_front();
        const std::uint64_t generation = silences_;
        lock.unlock();
        play(tone, generation);
        lock.lock();
        if (silences_ == generation) pending_frames_ -= tone.frames;
      } else {
        // Every tone handed over has been written: wait until it is heard.
        const auto deadline = drain_deadline_;
        lock.unlock();
        finish_playing(deadline);
        lock.lock();
        drain_wanted_ = false;
        drained_.notify_all();
      }
    }
  }

  void play(const Tone& tone, std::uint64_t generation) {
    if (broken_) return;
    if (snd_pcm_state(pcm_) != SND_PCM_STATE_RUNNING && !begin_series(generation)) return;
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
        const bool high = ((2 * tone.frequency * i) / rate_) % 2 == 0;
        frames_[k] = audible ? (high ? kAmplitude : static_cast<std::int16_t>(-kAmplitude)) : 0;
      }
      if (!write(count, generation)) return;
      first += static_cast<std::int64_t>(count);
    }
  }

  // The device is idle: prepare it and put a little silence ahead.
  bool begin_series(std::uint64_t generation) {
    if (snd_pcm_state(pcm_) != SND_PCM_STATE_PREPARED && snd_pcm_prepare(pcm_) < 0) {
      broken_ = true;
      return false;
    }
    std::fill(frames_.begin(), frames_.end(), std::int16_t{0});
    for (auto lead = std::llround(kLeadSeconds * rate_); lead > 0;) {
      const auto count = static_cast<snd_pcm_uframes_t>(std::min<long long>(lead, static_cast<long long>(chunk_)));
      if (!write(count, generation)) return false;
      lead -= static_cast<long long>(count);
    }
    return true;
  }

  // Writes the first count frames of frames_; false when silenced meanwhile
  // or when the device has failed for good.
  bool write(snd_pcm_uframes_t count, std::uint64_t generation) {
    const std::int16_t* next = frames_.data();
    while (count > 0) {
      if (silences_.load() != generation) return false;
      const auto written = snd_pcm_writei(pcm_, next, count);
      if (written == -EAGAIN || written == 0) {  // the buffer is full
        snd_pcm_wait(pcm_, kWaitMilliseconds);
        continue;
      }
      if (written < 0) {
        // An underrun or a suspend: recover quietly and go on.
        if (snd_pcm_recover(pcm_, static_cast<int>(written), 1) < 0) {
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
    if (snd_pcm_drain(pcm_) != -EAGAIN) return;
    while (snd_pcm_state(pcm_) == SND_PCM_STATE_DRAINING && Clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (snd_pcm_state(pcm_) == SND_PCM_STATE_DRAINING) snd_pcm_drop(pcm_);
  }

  snd_pcm_t* const pcm_;
  const unsigned rate_;
  const snd_pcm_uframes_t chunk_;
  std::vector<std::int16_t> frames_;  // player thread only
  bool broken_ = false;               // player thread only

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable drained_;
  std::deque<Tone> queue_;
  std::int64_t pending_frames_ = 0;  // handed over and not yet written out
  std::atomic<std::uint64_t> silences_{0};
  bool drop_wanted_ = false;
  bool drain_wanted_ = false;
  Clock::time_point drain_deadline_{};
  bool stopping_ = false;

  std::thread thread_;  // last: starts once everything above is ready
};

std::unique_ptr<AlsaSpeaker> AlsaSpeaker::open() {
  snd_lib_error_set_handler(ignore_alsa_message);
  snd_pcm_t* pcm = nullptr;
  // Without blocking: a device in use elsewhere cannot hold up the start,
  // and a stalled one cannot hold up the player.
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  auto fail = [pcm] {
    snd_pcm_close(pcm);
    return nullptr;
  };
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRequestedRate, 1,
                         kBufferMicroseconds) < 0) {
    return fail();
  }

  // Start playing as soon as the first frames arrive: the lead of silence
  // already keeps the buffer ahead.
  snd_pcm_sw_params_t* sw = nullptr;
  snd_pcm_sw_params_alloca(&sw);
  if (snd_pcm_sw_params_current(pcm, sw) < 0 || snd_pcm_sw_params_set_start_threshold(pcm, sw, 1) < 0 ||
      snd_pcm_sw_params(pcm, sw) < 0) {
    return fail();
  }

  snd_pcm_hw_params_t* hw = nullptr;
  snd_pcm_hw_params_alloca(&hw);
  unsigned rate = 0;
  int direction = 0;
  if (snd_pcm_hw_params_current(pcm, hw) < 0 || snd_pcm_hw_params_get_rate(hw, &rate, &direction) < 0 ||
      rate == 0) {
    return fail();
  }
  snd_pcm_uframes_t buffer = 0;
  snd_pcm_uframes_t period = 0;
  if (snd_pcm_get_params(pcm, &buffer, &period) < 0) return fail();

  return std::unique_ptr<AlsaSpeaker>(new AlsaSpeaker(std::make_unique<Player>(pcm, rate, period)));
}

AlsaSpeaker::AlsaSpeaker(std::unique_ptr<Player> player) : player_(std::move(player)) {}

// What was handed over is heard before the device closes.
AlsaSpeaker::~AlsaSpeaker() { player_->drain(); }

void AlsaSpeaker::start_tone(int frequency, double seconds) { player_->start(frequency, seconds); }
void AlsaSpeaker::silence() { player_->silence(); }
void AlsaSpeaker::drain() { player_->drain(); }
unsigned AlsaSpeaker::rate() const { return player_->rate(); }

}  // namespace orthix
