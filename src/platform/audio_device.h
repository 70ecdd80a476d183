#pragma once

#include <functional>
#include <memory>
#include <span>

namespace Platform {

/// The sound output: 48 kHz, stereo, 32-bit float, whatever the hardware wants (SDL converts). Move-only owner of the
/// device; closing it waits for a running fill to return.
class AudioDevice {
 public:
  static constexpr int SampleRate = 48'000;
  static constexpr int Channels = 2;

  /// Called on the audio thread with a zeroed buffer of interleaved left/right samples to fill. It must not block; an
  /// exception leaves that buffer silent and is logged once.
  using Fill = std::function<void(std::span<float> interleavedStereo)>;

  /// Opens the default output and starts it. Returns nullptr, after one warning, when there is no device.
  static std::unique_ptr<AudioDevice> Open(Fill fill, int framesPerBuffer = 1024);

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  void Pause();
  void Resume();
  bool Paused() const;
  int FramesPerBuffer() const;

  /// Holds off the fill callback for the guard's life, so game state it reads can change in one piece.
  class Lock {
   public:
    explicit Lock(AudioDevice& device);
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();

   private:
    AudioDevice& device_;
  };

 private:
  struct State;
  explicit AudioDevice(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace Platform
