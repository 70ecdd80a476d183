#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Image;
}

namespace Tessary {

class MeshPainter;

/// The undo and redo buttons of free paint, each tinted white while its step is possible and grey otherwise. The
/// images are "ButtonImage" under "UndoButton" and "RedoButton"; the clicks are bound to `OnUndo` and `OnRedo` in
/// the scene data.
class UndoRedoPanel : public Engine::ComponentOf<UndoRedoPanel> {
 public:
  static constexpr Engine::Color enabledColor{1, 1, 1, 1};
  static constexpr Engine::Color disabledColor{0.52F, 0.52F, 0.52F, 0.65F};

  static void Describe(Engine::Fields<UndoRedoPanel>& fields);

  Engine::Handle<Engine::Image> UndoButtonImage;
  Engine::Handle<Engine::Image> RedoButtonImage;

  bool IsActive() const;
  /// Showing takes the painter of the rock on screen and tints the buttons at once.
  void SetIsActive(bool active);
  /// Tints each button by whether its step is possible; nothing without an active painter.
  void RefreshButtons();
  /// Undo or redo one fill of the painter; a step taken sends "UserUndo" or "UserRedo" and clicks.
  void OnUndo();
  void OnRedo();

 protected:
  void Awake() override;
  void Update() override { RefreshButtons(); }

 private:
  MeshPainter* ActivePainter() const;

  Engine::Handle<MeshPainter> painter_;
};

}  // namespace Tessary
