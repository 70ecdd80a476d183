#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Tessary {

/// Every frame its rectangle changed, scales each direct child with a rectangle by (H / h, H / h, 1), H being its
/// own height and h the child's, so that every child fits its height.
class ScaleChildrenByHeight : public Engine::ComponentOf<ScaleChildrenByHeight> {
 protected:
  void Update() override;

 private:
  Engine::Rect seen_{};
};

/// Every frame its rectangle changed, makes each direct child with a rectangle a square as tall as it is, capped at
/// `maxSize` unless that is 0.
class ResizeChildrenByHeight : public Engine::ComponentOf<ResizeChildrenByHeight> {
 public:
  static void Describe(Engine::Fields<ResizeChildrenByHeight>& fields);

  float maxSize = 0;

 protected:
  void Update() override;

 private:
  Engine::Rect seen_{};
};

}  // namespace Tessary
