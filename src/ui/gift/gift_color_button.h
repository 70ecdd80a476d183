#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// A colour button of the gift creation panel: hands its own image, which shows the colour, to the panel above it
/// as the box colour or, with `Ribbon`, the ribbon colour.
class GiftColorButton : public Engine::ComponentOf<GiftColorButton> {
 public:
  static void Describe(Engine::Fields<GiftColorButton>& fields);

  bool Ribbon = false;

  /// The button's click.
  void Pick();
};

}  // namespace Tessary
