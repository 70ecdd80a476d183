#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tessary {

class BackgroundPalette;

/// Opens a background chooser whose button nothing else binds: its first button gets the chooser's start background,
/// and after `Seconds` the button is tapped.
class BackgroundPaletteDemo : public Engine::ComponentOf<BackgroundPaletteDemo> {
 public:
  static void Describe(Engine::Fields<BackgroundPaletteDemo>& fields);

  Engine::Handle<BackgroundPalette> Palette;
  float Seconds = 1;

 protected:
  void Start() override;

 private:
  Engine::Routine TapCR();
};

}  // namespace Tessary
