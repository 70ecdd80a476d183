#pragma once

#include <array>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/capture_buffer.h"
#include "engine/audio/playing_voice.h"
#include "engine/audio/voice_pool.h"
#include "engine/audio/voice_settings.h"

namespace Engine {

/// Plays clips on a fixed pool of voices and mixes them to interleaved stereo float.
///
/// Threads: `Render` runs on the device's audio thread, everything else on the game thread. Commands reach the
/// renderer through a queue it takes at the start of each block, and it publishes where the voices are at the end,
/// so a command waits at most for a copy of the voice table, never for mixing.
///
/// Time: voices move only as output is rendered. With no device the engine calls `Advance` each frame instead, so
/// voices still end on time; it never calls `Advance` while a device renders.
///
/// Every level change, from a voice's volume to mute, slews at a bounded rate, so volume steps and cross-fades made
/// by the caller do not click.
class Mixer {
 public:
  static constexpr int kDefaultSampleRate = 48000;
  static constexpr int kDefaultVoiceCount = 32;
  /// How long a level takes to move from silence to full scale; smaller changes take proportionally less.
  static constexpr float kRampSeconds = 0.01F;
  static constexpr float kMinPitch = 1.0F / 64;
  static constexpr float kMaxPitch = 64;

  /// Throws ArgumentError unless both are positive.
  explicit Mixer(int sampleRate = kDefaultSampleRate, int voiceCount = kDefaultVoiceCount);

  /// Starts `clip` from its beginning at full level. When every voice is busy it takes one as `VoicePool::Acquire`
  /// does; the default handle when none may be taken. Pitch is clamped to [kMinPitch, kMaxPitch] and volume to at
  /// least 0. Throws NullError for no clip.
  VoiceHandle Play(AudioClipRef clip, const VoiceSettings& settings = {});
  /// The handle goes stale at once; the sound fades out over the ramp.
  void Stop(VoiceHandle voice);
  void StopAll();
  /// Fades out over the ramp and holds its place; `Resume` fades back in.
  void Pause(VoiceHandle voice);
  void Resume(VoiceHandle voice);
  /// Seconds into the clip: clamped to the clip, wrapped into it for a looping voice.
  void Seek(VoiceHandle voice, double seconds);

  /// Started, not yet ended or stopped, and not paused.
  bool IsPlaying(VoiceHandle voice) const;
  bool IsPaused(VoiceHandle voice) const;
  /// Seconds into the clip; 0 for a stale handle.
  double Position(VoiceHandle voice) const;

  // Through a stale handle, setters do nothing and getters answer the default settings.
  float Volume(VoiceHandle voice) const;
  void SetVolume(VoiceHandle voice, float volume);
  float Pitch(VoiceHandle voice) const;
  void SetPitch(VoiceHandle voice, float pitch);
  float Pan(VoiceHandle voice) const;
  void SetPan(VoiceHandle voice, float pan);
  bool Looping(VoiceHandle voice) const;
  void SetLooping(VoiceHandle voice, bool looping);

  float MasterVolume() const;
  void SetMasterVolume(float volume);
  bool Muted() const;
  void SetMuted(bool muted);
  float BusVolume(AudioBus bus) const;
  void SetBusVolume(AudioBus bus, float volume);

  int SampleRate() const { return sampleRate_; }
  int VoiceCount() const { return static_cast<int>(voices_.size()); }

  /// Audio thread: overwrites `interleavedStereo` with the next block of the mix, clamped to [-1, 1], and moves the
  /// voices on by its length. One rendering thread at a time. It never allocates, but it may free a clip whose last
  /// holder was a voice that ended.
  void Render(std::span<float> interleavedStereo);
  /// Moves the voices on by `seconds` as rendering would, without output. Fractions of a frame carry over.
  void Advance(double seconds);

  /// Keeps the last `seconds` of rendered output for `CapturedOutput`; 0 turns the tap off. `Advance` adds nothing.
  void SetCaptureSeconds(double seconds);
  /// Interleaved stereo, oldest first.
  std::vector<float> CapturedOutput() const;

 private:
  struct Levels {
    float master = 1;
    bool muted = false;
    std::array<float, kAudioBusCount> bus{1, 1};
  };
  /// The game thread's view of a slot.
  struct Slot {
    AudioClipRef clip;
    VoiceSettings settings;
    bool paused = false;
    uint32_t serial = 0;
    double placedAt = 0;  // Clip frame set by the last play or seek.
  };
  /// What the renderer last reported about a slot.
  struct Report {
    uint32_t generation = 0;
    uint32_t serial = 0;
    double position = 0;
    bool ended = false;
  };
  enum class Op : uint8_t { Play, Stop, Pause, Resume, Seek, Settings, Levels };
  struct Command {
    Op op;
    VoiceHandle voice;
    uint32_t serial = 0;
    AudioClipRef clip;
    VoiceSettings settings;
    double position = 0;
    Levels levels;
  };

  bool IsLiveLocked(VoiceHandle voice) const;
  void ReleaseEndedLocked();
  const Slot* LiveSlotLocked(VoiceHandle voice) const;
  /// One setting of a live voice; a stale handle reads the default.
  template <class T>
  T Setting(VoiceHandle voice, T VoiceSettings::* member) const {
    std::lock_guard lock(mutex_);
    const Slot* slot = LiveSlotLocked(voice);
    return slot ? slot->settings.*member : VoiceSettings{}.*member;
  }
  void ChangeSettings(VoiceHandle voice, auto&& change);
  void SendLevelsLocked();

  void TakeCommands();
  void Apply(const Command& command);
  StereoGain TargetGain(const PlayingVoice& voice) const;
  void PublishReports();

  const int sampleRate_;

  // Game side, also read by the renderer at the block edges.
  mutable std::mutex mutex_;
  VoicePool pool_;
  std::vector<Slot> slots_;
  std::vector<Report> reports_;
  std::vector<Command> pending_;
  Levels levels_;
  uint32_t nextSerial_ = 0;

  // Render side: whichever thread renders or advances.
  std::mutex renderMutex_;
  std::vector<PlayingVoice> voices_;
  std::vector<Command> applying_;
  Levels renderLevels_;
  double advanceCarry_ = 0;

  mutable std::mutex captureMutex_;
  CaptureBuffer capture_;
};

}  // namespace Engine
