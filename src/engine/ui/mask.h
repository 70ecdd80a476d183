#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Clips everything below its object to the object's rectangle, as `RectMask2D` does. The graphic on the same
/// object shapes nothing: a rounded mask graphic clips to its square rectangle. It draws unless
/// `ShowMaskGraphic` is off, and receives raycasts either way.
class Mask : public ComponentOf<Mask> {
 public:
  static void Describe(Fields<Mask>& fields);

  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace Engine
