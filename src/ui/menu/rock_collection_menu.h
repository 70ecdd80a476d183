#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/events/public_event.h"
#include "game/collections/rock_selection.h"
#include "ui/menu/component_container.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Tessary {

class CollectionRockButton;
class RockCollectionPanel;
class RockData;
class ThemedRockCollection;

/// The collection menu, the game's home screen: a vertical list with one panel per collection, then a "show more"
/// strip and an end placeholder. It holds no game rules; the collection manager builds it once and handles its
/// rock choices.
class RockCollectionMenu : public Engine::ComponentOf<RockCollectionMenu> {
 public:
  template <class... Args>
  using PublicEvent = Kelvorin::Extended::Common::Data::PublicEvent<Args...>;

  static void Describe(Engine::Fields<RockCollectionMenu>& fields);

  /// The drag surface behind the buttons; active while the menu takes input.
  Engine::Handle<Engine::RectTransform> _touchBlock;
  RockCollectionMenuHeader Header;
  RockCollectionVerticalScroll ScrollPanel;
  /// Raised by `Show` before the menu object is activated, and by `Hide` before it is deactivated.
  PublicEvent<> Showing;
  PublicEvent<> Hiding;
  /// Raised when a rock button is tapped, and by the other places that choose a rock for the player.
  PublicEvent<RockSelection> RockSelected;
  Engine::Handle<Engine::CanvasGroup> CanvasGroup;

  bool IsVisible() const { return isVisible_; }
  const std::vector<RockCollectionPanel*>& Panels() const { return _panels; }
  /// The active buttons of all panels, panel by panel, slot by slot.
  const std::vector<CollectionRockButton*>& AllButtons() const { return _allButtons; }

  /// Builds one panel per collection, in order; called once.
  void Initialize(const std::vector<std::shared_ptr<ThemedRockCollection>>& collections);
  void Show();
  void Hide();
  void ToggleInteraction(bool enabled);
  void EnableInteraction() { ToggleInteraction(true); }
  void DisableInteraction() { ToggleInteraction(false); }
  /// The first button whose rock has the same id; none without one.
  CollectionRockButton* FindButton(const RockData& rock) const;
  /// Index 0 is the template panel itself; any other index makes a new copy of it.
  RockCollectionPanel& GetCollectionPanel(int index);
  /// Raises the placeholder's height to the menu settings' least size, keeping its width.
  void UpdatePlaceholderSize();
  /// Moves each button's content with its height on the screen, so the rocks drift against the scroll.
  void ApplyButtonParallax();

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<RockCollectionPanel*> _panels;
  std::vector<CollectionRockButton*> _allButtons;
  bool isVisible_ = false;
};

}  // namespace Tessary
