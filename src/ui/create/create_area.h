#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tessary {

class ColorPalette;
class CreateHeaderPanel;
class IndexedColoringCreatePanel;
class IndexedColoringProgressBar;

/// The create area: the painting screen's panels.
class CreateArea : public Engine::ComponentOf<CreateArea> {
 public:
  static void Describe(Engine::Fields<CreateArea>& fields);

  Engine::Handle<Tessary::CreateHeaderPanel> CreateHeaderPanel;
  Engine::Handle<Tessary::IndexedColoringCreatePanel> IndexedColoringCreatePanel;
  Engine::Handle<Tessary::IndexedColoringProgressBar> IndexedColoringProgressBar;
  Engine::Handle<Tessary::ColorPalette> ColorPalette;

 protected:
  /// Binds the fields to same-named children and closes the number panel.
  void Awake() override;
};

}  // namespace Tessary
