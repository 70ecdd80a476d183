#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Engine {
class Object;
}

namespace Tessary {

/// Switches between the two light roots, the children "EditingLights" (the normal lights) and
/// "IconRenderingLights" (the lights of icon and share renders). Exactly one of them is active; the normal lights
/// from creation on.
class LightsManager : public Kelvorin::SDK::SingletonComponent<LightsManager> {
 public:
  static void Describe(Engine::Fields<LightsManager>& fields);

  /// Bound by child name at creation.
  Engine::Handle<Engine::Object> EditingLights;
  Engine::Handle<Engine::Object> IconRenderingLights;

  /// Activates `target` and deactivates the other root. Any other object, or none, changes nothing.
  void SwitchLights(Engine::Object* target);

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Handle<Engine::Object>> _sources;
};

}  // namespace Tessary
