#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "game/audio/sound_source.h"

namespace Tessary {

/// One looping music track on its own audio source. `Volume` is the level fades move; what reaches the source is
/// that level times the caller's factor, or silence while the track is not allowed.
class MusicSource : public IMusicSource {
 public:
  MusicSource(std::string id, Engine::AudioSource& source);

  const std::string& Id() const override { return id_; }
  const Engine::AudioClipRef& Clip() const override;
  void SetClip(Engine::AudioClipRef clip);

  /// From the start of the clip.
  void Play();
  void Stop();
  bool IsPlaying() const;
  /// Applies `Volume` × `mul` to the source, or 0 while `IsMuted`.
  void SetVolumeMul(float mul);
  Engine::AudioSource* Source() const { return source_.Get(); }

  /// Not allowed by the sound mode; such a track plays on silently.
  bool IsMuted = true;
  /// 0 to 1.
  float Volume = 0;

 private:
  std::string id_;
  Engine::Handle<Engine::AudioSource> source_;
};

}  // namespace Tessary
