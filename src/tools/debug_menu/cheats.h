#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class CanvasGroup;
}

namespace Tessary {

/// Marks every rock of every collection as painted at least once, so that every lock opens.
struct UnlockEverything {
  /// Nothing when the scene has no collection manager.
  static void Perform();
};

/// Opens the locked rock of the collection of the last rock choice.
struct UnlockLastInCollection {
  /// Only warns while no rock was chosen since start-up.
  static void Perform();
};

/// A button that unlocks everything and swaps the menu's locked icons for the default ones.
class UnlockAll : public Engine::ComponentOf<UnlockAll> {
 public:
  static void Describe(Engine::Fields<UnlockAll>& fields);
  void UnlockAllRocks();

 protected:
  void Awake() override;
};

/// A button for `UnlockLastInCollection`.
class UnlockLastInCollectionButton : public Engine::ComponentOf<UnlockLastInCollectionButton> {
 protected:
  void Awake() override;
};

/// A button that takes the hint count to 0; only in paint by numbers.
class SetUserHintsToZero : public Engine::ComponentOf<SetUserHintsToZero> {
 protected:
  void Awake() override;
};

/// A button that adds `Value` hints; only in paint by numbers.
class AddUserHints : public Engine::ComponentOf<AddUserHints> {
 public:
  static void Describe(Engine::Fields<AddUserHints>& fields);
  int Value = 10;

 protected:
  void Awake() override;
};

/// A button that shows or hides the menu's buttons as a whole.
class ToggleDebugButtonsVisibility : public Engine::ComponentOf<ToggleDebugButtonsVisibility> {
 public:
  static void Describe(Engine::Fields<ToggleDebugButtonsVisibility>& fields);
  Engine::Handle<Engine::CanvasGroup> TopCanvasGroup;
  /// Opaque when it was below half, else transparent.
  void ToggleTopCanvasGroup();

 protected:
  void Awake() override;
};

}  // namespace Tessary
