#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Object;
}

namespace Tessary {

/// The create area's header: the home, next and zoom buttons over the painting.
class CreateHeaderPanel : public Engine::ComponentOf<CreateHeaderPanel> {
 public:
  static void Describe(Engine::Fields<CreateHeaderPanel>& fields);

  /// The free-paint Next button.
  Engine::Handle<Engine::Object> NextButton;
  Engine::Handle<Engine::Object> HomeButton;
  /// The greyed home button shown in its place.
  Engine::Handle<Engine::Object> HomeButtonGray;
  Engine::Handle<Engine::Object> UndoRedoPanel;

  /// Whether the panel is shown.
  bool IsActive() const;
  /// Shows or hides the panel's object.
  void SetIsActive(bool active);
  /// Shows the header, with its home button when `showHome`; in paint-by-numbers both Next buttons start hidden.
  void Show(bool showHome);
  /// Hides the paint-by-numbers Next and shows the header's own.
  void ShowNextButtonFreePaint();
  /// The paint-by-numbers Next shows exactly when every area is painted; the header's own hides.
  void ShowNextButtonPaintByNumbers();
  void ToggleUndoRedoPanel(bool active);
};

}  // namespace Tessary
