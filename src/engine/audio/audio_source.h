#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace Engine {

template <>
struct EnumNames<AudioBus> {
  static constexpr std::pair<AudioBus, const char*> Table[] = {{AudioBus::Effects, "Effects"},
                                                               {AudioBus::Music, "Music"}};
};

/// Plays clips on the shared mixer. Each source holds at most one voice; `PlayOneShot` voices run on their own.
/// Changes of volume, pitch and loop reach the playing voice at once.
class AudioSource : public ComponentOf<AudioSource> {
 public:
  static void Describe(Fields<AudioSource>& fields);

  /// The mixer every source plays on; the application sets it at start-up. Without one, sources stay silent.
  static Mixer* SharedMixer() { return mixer_; }
  static void SetSharedMixer(Mixer* mixer) { mixer_ = mixer; }

  const AudioClipRef& Clip() const { return clip_; }
  void SetClip(AudioClipRef clip) { clip_ = std::move(clip); }

  float Volume() const { return volume_; }
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  /// -1 plays on the left only, 1 on the right only.
  float Pan() const { return pan_; }
  void SetPan(float pan);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  AudioBus Bus() const { return bus_; }
  void SetBus(AudioBus bus) { bus_ = bus; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(AudioClipRef clip, float volumeScale = 1);
  bool IsPlaying() const;
  /// Seconds into the clip.
  double Time() const;
  void SetTime(double seconds);

  bool PlayOnAwake = false;
  int Priority = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float EffectiveVolume() const { return mute_ ? 0 : volume_; }

  static inline Mixer* mixer_ = nullptr;
  AudioClipRef clip_;
  VoiceHandle voice_;
  float volume_ = 1, pitch_ = 1, pan_ = 0;
  bool loop_ = false, mute_ = false;
  AudioBus bus_ = AudioBus::Effects;
};

}  // namespace Engine
