#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/type_info.h"

namespace Engine {
class RectTransform;
}

namespace Tessary {

/// Two UI rectangles of a screen between which the 3D world is placed.
struct UILocationMarkers {
  Engine::Handle<Engine::RectTransform> Top;
  Engine::Handle<Engine::RectTransform> Bottom;

  static void Describe(Engine::RecordFields<UILocationMarkers>& fields);

  /// The world y halfway between the world points behind the two rectangles, through the main camera.
  /// NullError when a rectangle or the main camera is missing.
  float GetCenterY() const;
};

}  // namespace Tessary
