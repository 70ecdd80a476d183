#pragma once

#include <memory>

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Tessary {

/// An older holder of a rock's touch clips; the rock's sounds now come from `PlonketAudioManager`'s settings.
class PlonketSound : public Engine::ComponentOf<PlonketSound> {
 public:
  static void Describe(Engine::Fields<PlonketSound>& fields);

  std::shared_ptr<Engine::AudioClip> press, release, move, paintColor, paintPattern;
};

}  // namespace Tessary
