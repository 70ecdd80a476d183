#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tessary {

/// Colours every graphic on its object with the palette colour `color` of `UIPalette::Instance`. Nothing changes
/// without a palette or when the palette lacks the id.
class UIColorRef : public Engine::ComponentOf<UIColorRef> {
 public:
  static void Describe(Engine::Fields<UIColorRef>& fields);

  std::string color;

  void Refresh();
};

/// Colours the soft shadows of its object with the palette colour `effectColor`: the images of its direct children
/// that a `RoundedShape` with a blur draws as shadows. Nothing changes without a palette or when it lacks the id.
class UIEffectColorRef : public Engine::ComponentOf<UIEffectColorRef> {
 public:
  static void Describe(Engine::Fields<UIEffectColorRef>& fields);

  std::string effectColor;

  void Refresh();
};

}  // namespace Tessary
