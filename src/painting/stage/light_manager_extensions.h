#pragma once

namespace Tessary {

class LightsManager;

inline namespace LightManagerExtensions {

/// The lights of icon and share renders.
void ToggleIconLights(LightsManager& manager);
/// The normal lights.
void ToggleNormalLights(LightsManager& manager);

}  // namespace LightManagerExtensions

}  // namespace Tessary
