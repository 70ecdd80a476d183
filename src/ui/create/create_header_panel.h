#pragma once

#include <optional>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
}  // namespace Engine

namespace Tessary {

class IndexedColoringCreatePanel;

/// The bar over the rock while it is painted: home (or its greyed twin), the free-paint next button with its plain
/// and finished looks, the undo/redo panel and, in paint by numbers, the hint button. The paint-by-numbers next
/// button is the number panel's; the header decides which of the two shows. The buttons' clicks are bound in the
/// scene data to the painting session.
///
/// Creation binds the fields to the children of their names, requires "V-Image" and "V-Image-Green" under the next
/// button (NullError without either), hides both and hides the greyed home button.
class CreateHeaderPanel : public Engine::ComponentOf<CreateHeaderPanel> {
 public:
  static void Describe(Engine::Fields<CreateHeaderPanel>& fields);

  Engine::Handle<Engine::Object> NextButton;
  Engine::Handle<Engine::Object> HomeButton;
  Engine::Handle<Engine::Object> HomeButtonGray;
  Engine::Handle<Engine::Object> UndoRedoPanel;
  Engine::Handle<Engine::Button> UndoButton;
  Engine::Handle<Engine::Button> RedoButton;

  /// Whether the header's own object is active.
  bool IsActive() const;
  void SetIsActive(bool active);

  /// Shows the header for the painting that starts or resumes: home as asked, the hint button hidden; in free paint
  /// with its background; in paint by numbers without background or either next button, and with the hint button
  /// where the hint system wants it. Both next looks and the greyed home button start over.
  void Show(bool showHome);
  /// Free paint: the header's next button shows, green once every area holds a colour, and the number panel's hides.
  void ShowNextButtonFreePaint();
  /// Paint by numbers: the number panel's next button shows exactly when every area is painted; the header's hides.
  void ShowNextButtonPaintByNumbers();
  void ToggleUndoRedoPanel(bool active);
  /// Next, home, greyed home, undo, redo: the buttons whose states onboarding records and restores.
  std::vector<Engine::Object*> GetButtonElements() const;
  /// The create area's paint-by-numbers panel; null without one.
  Tessary::IndexedColoringCreatePanel* CreatePanel() const;
  void CancelShowNextProcess();

  /// The plain and the finished look of the next button.
  Engine::RectTransform* NextNormalColor() const { return _nextNormalColor.Get(); }
  Engine::RectTransform* NextCompleteColor() const { return _nextCompleteColor.Get(); }

 protected:
  void Awake() override;

 private:
  void SetBackground(bool enabled);
  void SetHintButtonActive(bool active);

  Engine::Handle<Engine::RectTransform> _nextNormalColor;
  Engine::Handle<Engine::RectTransform> _nextCompleteColor;
  /// The header's own image; without one, its child "Background", shown and hidden whole.
  Engine::Handle<Engine::Image> background_;
  Engine::Handle<Engine::Object> backgroundObject_;
  std::optional<Engine::RoutineHandle> _nextButtonShowProcess;
};

}  // namespace Tessary
