#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/handle.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Tessary {

/// The animation that opens a locked rock button: the lock shakes, the unlock effect comes on with the "Unlock"
/// sound, and the rock's own icon pops in. The shake's count, time and reach are the game settings' suggestion
/// values; the pop is the icon reveal's scale-up.
class ShowUnlockingAnimation {
 public:
  /// The whole animation. Leaves the lock hidden, the default icon shown at scale one and the effect on. A missing
  /// effect is left out; a missing icon or lock skips its own part.
  static Engine::Routine Step(Engine::Handle<Engine::Image> defaultIcon, Engine::Handle<Engine::Image> lockedIcon,
                              Engine::Handle<Engine::RectTransform> unlockedEffect);
  /// The shake alone, with the "SuggestionJitter" sound: the lock jumps to a random offset of up to the reach on
  /// each axis, count times over the time, then goes back where it was.
  static Engine::Routine Jitter(Engine::Handle<Engine::Image> lockedIcon);
};

}  // namespace Tessary
