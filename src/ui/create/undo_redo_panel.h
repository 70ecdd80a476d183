#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// The undo and redo buttons of free paint.
class UndoRedoPanel : public Engine::ComponentOf<UndoRedoPanel> {
 public:
  static void Describe(Engine::Fields<UndoRedoPanel>& fields);

  bool IsActive() const;
  /// Shows or hides the buttons.
  void SetIsActive(bool active);
};

}  // namespace Tessary
