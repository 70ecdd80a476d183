/*
 * Names the two lighting states for callers; each passes one of the manager's own roots to
 * `SwitchLights`, which ignores an empty one.
 */
#include "painting/stage/light_manager_extensions.h"

#include "painting/stage/lights_manager.h"

namespace Tessary {

inline namespace LightManagerExtensions {

void ToggleIconLights(LightsManager& manager) { manager.SwitchLights(manager.IconRenderingLights.Get()); }

void ToggleNormalLights(LightsManager& manager) { manager.SwitchLights(manager.EditingLights.Get()); }

}  // namespace LightManagerExtensions

}  // namespace Tessary
