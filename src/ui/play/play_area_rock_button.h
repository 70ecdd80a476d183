#pragma once

#include <memory>

#include "data/rocks/themed_background.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/events/public_event.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Tessary {

class CollectionRockButton;
class RockData;
class ThemedRockCollection;

/// One suggestion of the play menu: the collection menu's button of the rock, the far and near pictures of its
/// collection's background, and whether its unlocking is still to be played here.
struct PlayAreaRockButtonInitData {
  Engine::Handle<CollectionRockButton> Source;
  BackgroundSprite FarBackground;
  BackgroundSprite NearBackground;
  /// The rock became unlocked while its button in the collection menu still shows the lock.
  bool WasUnlocked = false;

  static PlayAreaRockButtonInitData Normal(CollectionRockButton& source, const ThemedRockCollection& collection);
  static PlayAreaRockButtonInitData ShowUnlocking(CollectionRockButton& source, const ThemedRockCollection& collection);
  /// The source button's rock; none without one.
  std::shared_ptr<RockData> Data() const;
};

/// A suggested rock in the play menu: its icon over a small picture of its collection. A rock unlocked by the
/// painting just finished first shows its lock; the first tap plays the unlocking, the next chooses it.
///
/// Children bound by name: "Far", "Near" (the pictures), "Icon" and "LockedIcon".
class PlayAreaRockButton : public Engine::ComponentOf<PlayAreaRockButton> {
 public:
  using InitData = PlayAreaRockButtonInitData;

  static void Describe(Engine::Fields<PlayAreaRockButton>& fields);

  Engine::Handle<Engine::Image> Far;
  Engine::Handle<Engine::Image> Near;
  Engine::Handle<Engine::Image> Icon;
  Engine::Handle<Engine::Image> LockedIcon;
  Engine::Handle<CollectionRockButton> Source;
  /// Raised by a tap on an unlocked suggestion; `Initialize` leaves the analytics sender as its only listener.
  Kelvorin::Extended::Common::Data::PublicEvent<> Selected;

  /// The source button's rock; none without one.
  std::shared_ptr<RockData> Data() const;

  /// Shows one suggestion and activates the button.
  void Initialize(const InitData& initData);
  void HandleClicked();

 protected:
  void Awake() override;

 private:
  void Bind();
  void SendSuggestionClicked();
  /// The shared unlocking on the icon and the lock, without an effect; the button takes taps again after it.
  Engine::Routine PlayUnlocking();

  Engine::Handle<Engine::Button> button_;
  bool bound_ = false;
};

}  // namespace Tessary
