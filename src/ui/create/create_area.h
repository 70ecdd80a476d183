#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Tessary {

class ColorPalette;
class CreateHeaderPanel;
class IndexedColoringCreatePanel;
class IndexedColoringProgressBar;

/// The screen in which a rock is painted: its header, the paint-by-numbers colour panel with its progress bar, and
/// the free-paint palette. Reached as `TessaryUI::Instance()->Create`; each part is bound to the child of its name.
///
/// Creation binds the parts, closes the number panel and its progress bar (binding their children) and closes the
/// palette.
class CreateArea : public Engine::ComponentOf<CreateArea> {
 public:
  static void Describe(Engine::Fields<CreateArea>& fields);

  Engine::Handle<Tessary::CreateHeaderPanel> CreateHeaderPanel;
  Engine::Handle<Tessary::IndexedColoringCreatePanel> IndexedColoringCreatePanel;
  Engine::Handle<Tessary::IndexedColoringProgressBar> IndexedColoringProgressBar;
  Engine::Handle<Tessary::ColorPalette> ColorPalette;

  /// Once, at start-up: the progress bar's object is active exactly when the paint-by-numbers progress bar is
  /// switched on (remote "PBN_ProgressBarType" above 0; the settings' own switch inside the editor).
  void Initialize();

 protected:
  void Awake() override;
};

}  // namespace Tessary
