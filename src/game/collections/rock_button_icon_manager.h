#pragma once

#include "foundation/scene/singleton_component.h"

namespace Tessary {

class CollectionRockButton;

/// Keeps the collection menu's icons current and places its scroll. Every time the menu shows, each button shows
/// the icon of its rock's state; when the menu hides, every unlock effect goes off.
class RockButtonIconManager : public Kelvorin::SDK::SingletonComponent<RockButtonIconManager> {
 public:
  static void Describe(Engine::Fields<RockButtonIconManager>& fields);

  void HandleMainMenuShowing();
  static void HandleMainMenuHiding();

  /// The menu content's anchored y that brings the button's panel into view: the panel's top at the viewport's
  /// top, or, for a panel taller than the viewport and a button below its first row, the panel's bottom at the
  /// viewport's bottom. Kept within the content's scroll range.
  static float CalculatePositionY(const CollectionRockButton& button);
  /// Sets the menu content's anchored y and stops the scroll.
  static void SetScrollRectPosition(float y);

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Tessary
