#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"

namespace Tessary {

/// One named clip of an audio pack.
struct AudioPackClip {
  std::string Name;
  /// Resource path of the clip, loaded through the asset cache.
  std::shared_ptr<Engine::AudioClip> Clip;
  float Pitch = 1;
  float Volume = 1;

  static void Describe(Engine::RecordFields<AudioPackClip>& fields);
};

/// A data asset of named clips.
struct AudioPack {
  std::vector<AudioPackClip> Clips;

  static void Describe(Engine::RecordFields<AudioPack>& fields);
};

/// The audio manager's named clip.
struct ManagedAudioClip {
  std::string name;
  std::shared_ptr<Engine::AudioClip> clip;
  float volume = 1;
  float pitch = 1;

  static void Describe(Engine::RecordFields<ManagedAudioClip>& fields);
};

}  // namespace Tessary
