#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tessary {

class ColorPalette;

/// The create area: the painting screen's panels.
class CreateArea : public Engine::ComponentOf<CreateArea> {
 public:
  static void Describe(Engine::Fields<CreateArea>& fields);

  Engine::Handle<Tessary::ColorPalette> ColorPalette;
};

}  // namespace Tessary
