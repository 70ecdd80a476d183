#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Gives the `Image` on its object a rounded rectangle, or the soft shadow of one, made for its canvas's pixel scale
/// so that corners stay sharp at any density. A shadow stretches over its parent's rectangle, reaching out as far as
/// its blur needs and moved by `ShadowOffset`: put it first under the panel it shades.
class RoundedShape : public ComponentOf<RoundedShape> {
 public:
  static void Describe(Fields<RoundedShape>& fields);

  /// Corner radius in canvas units.
  float Radius = 16;
  /// Above 0: only a ring this many units wide.
  float Outline = 0;
  /// Above 0: the shadow of a rounded rectangle, fading over this many units.
  float ShadowBlur = 0;
  Vector2 ShadowOffset{0, -4};

 protected:
  void OnEnable() override { Refresh(); }
  void LateUpdate() override { Refresh(); }

 private:
  void Refresh();

  float madeFor_ = 0;
  float madeRadius_ = -1, madeOutline_ = -1, madeBlur_ = -1;
  Vector2 madeOffset_{0};
};

}  // namespace Engine
