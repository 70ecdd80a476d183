#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_event.h"

namespace Engine {
class Button;
class Image;
class RawImage;
class RectTransform;
struct PointerEventData;
}  // namespace Engine

namespace Kelvorin {
class PointerUpDownNotifier;
}

namespace Tessary {

class LockedRockButtonProgress;
class RockData;
class ThemedRockCollection;

/// One rock slot of a collection panel: the rock's default, painted or locked icon, the unlock progress on a locked
/// rock, and the markers of a fully painted and of a free-paint painting. The three icons are exclusive.
///
/// When created it binds its parts by child name and hides the icons, the markers, the unlock effect and itself;
/// `Initialize` fills and shows it.
class CollectionRockButton : public Engine::ComponentOf<CollectionRockButton> {
 public:
  static void Describe(Engine::Fields<CollectionRockButton>& fields);

  /// The moving content of the slot (parallax, reveal scale).
  Engine::Handle<Engine::RectTransform> ContentRoot;
  Engine::Handle<Engine::Image> IconDefault;
  Engine::Handle<Engine::RawImage> IconPainted;
  Engine::Handle<Engine::Image> IconLocked;
  /// Marks a rock whose last painting was finished with every area painted.
  Engine::Handle<Engine::Image> FullyPaintedIndicator;
  /// Marks a free-paint painting while the game is in paint-by-numbers.
  Engine::Handle<Engine::Image> FreePaintIndicator;
  Engine::Handle<Engine::RectTransform> RockUnlockFX;
  std::shared_ptr<RockData> Rock;
  std::shared_ptr<ThemedRockCollection> Collection;
  Engine::Handle<LockedRockButtonProgress> LockingProgress;
  /// Resource path of the plain pebble shown for a rock whose own default icon does not load.
  std::string FallbackIcon;

  /// The button's click event.
  Engine::SceneEvent<>& Selected() const;
  Kelvorin::PointerUpDownNotifier* PointerNotifier() const { return _pointerNotifier.Get(); }
  Engine::Button* ButtonControl() const { return _button.Get(); }

  /// Names the slot after the rock, wires the click log and the press scale, shows the icon of the rock's state and
  /// the slot. Throws NullError "attempted to initialize rock button with null data." without a rock. Each call adds
  /// its listeners again.
  CollectionRockButton& Initialize(std::shared_ptr<RockData> rock, std::shared_ptr<ThemedRockCollection> collection);
  /// Not interactable, its default icon tinted grey.
  CollectionRockButton& Disable();

  /// The painted icon when the rock has one, else the default; then the locked icon when the rock is locked.
  void ActivateIcon();
  void ActivateDefaultIcon();
  void ActivatePaintedIcon();
  /// The flag has no effect.
  void ActivatePaintedIcon(bool animate);
  /// Also sets the unlock progress of the rock's collection.
  void ActivateLockedIcon();
  void DeactivateIcons();

  void HandlePointerDown(Engine::PointerEventData data);
  void HandlePointerUp(Engine::PointerEventData data);
  void HandlePointerExit(Engine::PointerEventData data);

 protected:
  void Awake() override;

 private:
  void BindFields();
  void LogSelected();

  Engine::Handle<Engine::Button> _button;
  Engine::Handle<Kelvorin::PointerUpDownNotifier> _pointerNotifier;
};

}  // namespace Tessary
