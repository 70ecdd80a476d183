/*
 * Opens SDL's default audio output and feeds it from a caller's function on SDL's audio thread.
 * All that the callback touches lives in a heap-allocated State, whose address SDL keeps as user
 * data, so it stays put while ownership moves from Open into the AudioDevice. Pause, Resume and
 * Lock act on the device id held there.
 */
#include "platform/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

#include <fmt/core.h>

#include "platform/log.h"
#include "platform/sdl_subsystem.h"

namespace Platform {

// The order of teardown matters: the destructor's body closes the device first, then Filler is
// destroyed, and Audio, declared first, goes last.
struct AudioDevice::State {
  SdlSubsystem Audio;
  Fill Filler;
  SDL_AudioDeviceID Id = 0;
  int Frames = 0;
  std::atomic<bool> Paused{false};
  bool Failed = false;  // touched only on the audio thread

  ~State() {
    if (Id != 0) SDL_CloseAudioDevice(Id);
  }

  static void Callback(void* userData, Uint8* stream, int length) {
    auto& state = *static_cast<State*>(userData);
    // SDL gives the length in bytes: 1024 stereo frames arrive as 8192 bytes and become 2048
    // floats.
    const std::span<float> samples(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / sizeof(float));
    std::ranges::fill(samples, 0.0f);
    // No exception may pass into SDL's C code. The buffer is zeroed again because the filler may
    // have written part of it before throwing.
    try {
      state.Filler(samples);
    } catch (const std::exception& error) {
      std::ranges::fill(samples, 0.0f);
      if (!std::exchange(state.Failed, true)) Log::Error(fmt::format("audio fill failed: {}", error.what()));
    } catch (...) {
      std::ranges::fill(samples, 0.0f);
      if (!std::exchange(state.Failed, true)) Log::Error("audio fill failed");
    }
  }
};

std::unique_ptr<AudioDevice> AudioDevice::Open(Fill fill, int framesPerBuffer) {
  auto state = std::make_unique<State>();
  state->Audio = SdlSubsystem(SDL_INIT_AUDIO);
  if (!state->Audio.Valid()) {
    Log::Warning(fmt::format("no audio output, playing silently: {}", SDL_GetError()));
    return nullptr;
  }
  state->Filler = std::move(fill);
  SDL_AudioSpec wanted{};
  wanted.freq = SampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = Channels;
  // Requests outside the range are pulled in: 20 becomes 64 and 20000 becomes 8192.
  wanted.samples = static_cast<Uint16>(std::clamp(framesPerBuffer, 64, 8192));
  wanted.callback = &State::Callback;
  wanted.userdata = state.get();
  SDL_AudioSpec obtained{};
  state->Id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (state->Id == 0) {
    Log::Warning(fmt::format("no audio output, playing silently: {}", SDL_GetError()));
    return nullptr;
  }
  // The size SDL reports is kept, not the one requested.
  state->Frames = obtained.samples;
  // SDL opens devices paused, so callbacks start only here, with Filler already in place.
  SDL_PauseAudioDevice(state->Id, 0);
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

AudioDevice::AudioDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here because State must be complete where the unique_ptr deletes it.
AudioDevice::~AudioDevice() = default;

void AudioDevice::Pause() {
  state_->Paused = true;
  SDL_PauseAudioDevice(state_->Id, 1);
}

void AudioDevice::Resume() {
  state_->Paused = false;
  SDL_PauseAudioDevice(state_->Id, 0);
}

bool AudioDevice::Paused() const { return state_->Paused; }

int AudioDevice::FramesPerBuffer() const { return state_->Frames; }

// The guard keeps a reference, so the device must outlive it.
AudioDevice::Lock::Lock(AudioDevice& device) : device_(device) { SDL_LockAudioDevice(device_.state_->Id); }

AudioDevice::Lock::~Lock() { SDL_UnlockAudioDevice(device_.state_->Id); }

}  // namespace Platform
