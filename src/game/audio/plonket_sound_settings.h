#pragma once

#include <vector>

#include "data/settings/audio_records.h"
#include "engine/scene/type_info.h"

namespace Tessary {

/// The rock's touch sounds, a data asset: "press", "release", "release2" (optional), "tap", "move" (looped while
/// dragging) and "color" (each paint).
struct PlonketSoundSettings {
  std::vector<ManagedAudioClip> clips;

  static void Describe(Engine::RecordFields<PlonketSoundSettings>& fields);
};

}  // namespace Tessary
