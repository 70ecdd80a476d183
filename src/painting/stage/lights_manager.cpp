/*
 * Binds two light roots by field at creation, lists them in `_sources`, and from then on switches
 * by activating one listed root and deactivating the rest.
 */
#include "painting/stage/lights_manager.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/logging/component_logging.h"

namespace Tessary {

void LightsManager::Describe(Engine::Fields<LightsManager>& fields) {
  fields.Field("EditingLights", &LightsManager::EditingLights)
      .Field("IconRenderingLights", &LightsManager::IconRenderingLights);
}

void LightsManager::Awake() {
  SingletonComponent::Awake();
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  // Copies the handles, so it must follow the binding; roots assigned to the fields later would
  // not be accepted as targets.
  _sources = {EditingLights, IconRenderingLights};
  SwitchLights(EditingLights.Get());
}

void LightsManager::SwitchLights(Engine::Object* target) {
  const auto isTarget = [target](const Engine::Handle<Engine::Object>& source) { return source.Get() == target; };
  // Null is tested first because an empty handle in `_sources` would match it, and the loop would
  // then switch every remaining root off.
  if (!target || std::ranges::none_of(_sources, isTarget)) {
    Kelvorin::Extended::Common::Extensions::LogWarning(*this, "requested target is not a (root) light source");
    return;
  }
  for (const Engine::Handle<Engine::Object>& source : _sources)
    if (Engine::Object* root = source.Get()) root->SetActive(root == target);
}

}  // namespace Tessary
