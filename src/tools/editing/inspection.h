#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class RectTransform;
}

namespace Tessary {

/// Puts a small red cube on every hint point of the rock on screen. Placed in a scene it does so once, on the
/// first frame that has a rock on screen.
class ShowAreaPointsOnCurrentRock : public Engine::ComponentOf<ShowAreaPointsOnCurrentRock> {
 public:
  /// Nothing without a game state controller or a rock on screen.
  static void Perform();

 protected:
  void Update() override;

 private:
  /// The rock whose points were last shown: each rock that comes on screen gets its own.
  Engine::Handle<Engine::Object> shownOn_;
};

/// Mirrors its UI rectangle's placement into fields, every frame, for inspection.
class ShowRectTransformData : public Engine::ComponentOf<ShowRectTransformData> {
 public:
  static void Describe(Engine::Fields<ShowRectTransformData>& fields);

  Engine::Vector3 AnchoredPosition3D{0};
  Engine::Vector2 AnchoredPosition{0};
  Engine::Vector2 SizeDelta{0};
  Engine::Vector2 Pivot{0};
  Engine::Vector2 AnchorMin{0};
  Engine::Vector2 AnchorMax{0};
  Engine::Vector2 OffsetMin{0};
  Engine::Vector2 OffsetMax{0};
  /// x, y, width, height.
  Engine::Vector4 Rect{0};
  std::vector<Engine::Vector3> WorldCorners;
  std::vector<Engine::Vector3> LocalCorners;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Handle<Engine::RectTransform> rect_;
};

/// Mirrors its object's placement into fields, every frame, for inspection.
class ShowTransformData : public Engine::ComponentOf<ShowTransformData> {
 public:
  static void Describe(Engine::Fields<ShowTransformData>& fields);

  Engine::Vector3 WorldPosition{0};
  /// Euler degrees.
  Engine::Vector3 WorldRotation{0};
  Engine::Vector3 WorldScale{1};
  Engine::Vector3 LocalPosition{0};
  Engine::Vector3 LocalRotation{0};
  Engine::Vector3 LocalScale{1};

 protected:
  void Update() override;
};

}  // namespace Tessary
