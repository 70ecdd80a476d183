/*
 * Builds the scrolling list of collection panels and keeps it running. `Awake` binds the header
 * and the scroll parts, which `Initialize` needs to fill the list with one panel per collection
 * and to gather all their buttons. Clicks on those buttons are passed on through the single
 * `RockSelected` event. The gathered buttons also serve `FindButton` and the parallax, which
 * `Update` reapplies each frame.
 */
#include "ui/menu/rock_collection_menu.h"

#include <cmath>

#include <fmt/format.h>

#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "data/settings/game_settings.h"
#include "engine/core/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "platform/log.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_panel.h"

namespace Tessary {

void RockCollectionMenu::Describe(Engine::Fields<RockCollectionMenu>& fields) {
  fields.Field("_touchBlock", &RockCollectionMenu::_touchBlock)
      .Field("Showing", &RockCollectionMenu::Showing)
      .Field("Hiding", &RockCollectionMenu::Hiding)
      .Field("RockSelected", &RockCollectionMenu::RockSelected)
      .Operation("Show", &RockCollectionMenu::Show)
      .Operation("Hide", &RockCollectionMenu::Hide);
}

void RockCollectionMenu::Awake() {
  Header = RockCollectionMenuHeader(GetTransform());
  ScrollPanel = RockCollectionVerticalScroll(GetTransform());
  Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
  // An existing group is kept, with its scene settings; one is added only when the object has
  // none.
  CanvasGroup = group ? group : &GetObject().AddComponent<Engine::CanvasGroup>();
  isVisible_ = false;
}

// Meant to run once, after `Awake`: panels, buttons and click listeners are added to what is
// there, not replaced.
void RockCollectionMenu::Initialize(const std::vector<std::shared_ptr<ThemedRockCollection>>& collections) {
  Platform::Log::Info("RockCollectionMenu: Initializing [" + Name() + "]");
  Engine::RectTransform& content = ScrollPanel.Content.Required();
  Engine::RectTransform* showMore = ScrollPanel.ShowMore.Get();
  Engine::RectTransform* placeholder = ScrollPanel.Placeholder.Get();
  // The two tail strips are taken out while the panels are added and put back afterwards, so the
  // order ends as panels, "show more", placeholder.
  if (showMore) showMore->SetParent(nullptr);
  if (placeholder) placeholder->SetParent(nullptr);

  for (int i = 0; i < static_cast<int>(collections.size()); ++i) {
    const auto& collection = collections[static_cast<std::size_t>(i)];
    RockCollectionPanel& panel = GetCollectionPanel(i);
    // The third collection, named Forest, gives "Forest (2)"; an empty entry gives " (2)".
    panel.GetObject().SetName(fmt::format("{} ({})", collection ? collection->AssetName() : "", i));
    panel.GetTransform().SetParent(&content, /*keepWorld=*/false);
    panel.GetTransform().SetLocalScale(Engine::Vector3(1));
    panel.Initialize(collection, i);
    // Read after the panel's `Initialize`, which receives the collection that the buttons belong
    // to.
    for (CollectionRockButton* button : panel.ActiveButtons()) {
      // The listener holds a handle and tests it, so it does not reach a button that is gone.
      Engine::Handle<CollectionRockButton> target(button);
      button->Selected().AddListener(*this, [this, target] {
        if (CollectionRockButton* tapped = target.Get()) RockSelected.Invoke(RockSelection(*tapped));
      });
      _allButtons.push_back(button);
    }
    _panels.push_back(&panel);
  }

  UpdatePlaceholderSize();
  for (Engine::RectTransform* tail : {showMore, placeholder}) {
    if (!tail) continue;
    tail->SetParent(&content, /*keepWorld=*/false);
    tail->SetLocalScale(Engine::Vector3(1));
  }
  GetObject().SetActive(true);
  // The panels take their places now, so the first focus and the first tap see where the rocks are.
  Engine::ForceRebuildLayoutImmediate(content);
  // Needs the positions from the rebuild above, as the offset follows from where each button
  // stands.
  ApplyButtonParallax();
}

// The first collection uses the template itself and the others use copies. `Initialize` asks for
// index 0 first, so the copies are made from a panel that is already filled, and the panel's own
// `Initialize` has to cope with that.
RockCollectionPanel& RockCollectionMenu::GetCollectionPanel(int index) {
  RockCollectionPanel& original = ScrollPanel.ThemedCollectionPanel.Required();
  if (index == 0) return original;
  Engine::Object& copy = Engine::Object::Instantiate(original.GetObject(), original.GetTransform().Parent());
  return *copy.GetComponent<RockCollectionPanel>();
}

void RockCollectionMenu::Show() {
  // Listeners run before the object is activated and before `isVisible_` changes.
  Showing.Invoke();
  GetObject().SetActive(true);
  isVisible_ = true;
}

void RockCollectionMenu::Hide() {
  // Listeners run while the object has not yet been deactivated by this call.
  Hiding.Invoke();
  GetObject().SetActive(false);
  isVisible_ = false;
}

void RockCollectionMenu::ToggleInteraction(bool enabled) { _touchBlock.Required().GetObject().SetActive(enabled); }

// Compares ids rather than objects, so another `RockData` with the same id finds the button too.
// Null when no button matches.
CollectionRockButton* RockCollectionMenu::FindButton(const RockData& rock) const {
  for (CollectionRockButton* button : _allButtons)
    if (button->Rock && button->Rock->PrefabId() == rock.PrefabId()) return button;
  return nullptr;
}

void RockCollectionMenu::UpdatePlaceholderSize() {
  Engine::RectTransform* placeholder = ScrollPanel.Placeholder.Get();
  const GameSettings* settings = GameSettings::Current();
  if (!placeholder || !settings) return;
  const Engine::Vector2 size = placeholder->SizeDelta();
  // Only ever raises the height: with a minimum of 300, 200 becomes 300 and 400 stays. The width
  // is kept.
  if (size.y < settings->MainMenu.PlaceholderMinSize)
    placeholder->SetSizeDelta({size.x, settings->MainMenu.PlaceholderMinSize});
}

void RockCollectionMenu::ApplyButtonParallax() {
  const GameSettings* settings = GameSettings::Current();
  if (!settings) return;
  const float middle = static_cast<float>(Engine::Screen::Height()) * 0.5F;
  for (CollectionRockButton* button : _allButtons) {
    Engine::RectTransform* content = button->ContentRoot.Get();
    if (!content) continue;
    Engine::Vector3 position = content->LocalPosition();
    // Worked out from the button, not from the content's own position, so repeated calls do not
    // add up. On a screen 1000 high, a button at 700 with factor 0.1 shifts its content by (700 -
    // 500) * 0.1 = 20; at the middle the shift is 0.
    position.y = (button->GetTransform().Position().y - middle) * settings->MainMenu.ParallaxFactor;
    content->SetLocalPosition(position);
  }
}

void RockCollectionMenu::Update() {
  // Scrolling moves the buttons, so their offsets have to be worked out again every frame.
  ApplyButtonParallax();
  // A slow drift stops at once rather than creeping for seconds.
  if (Engine::ScrollRect* scroll = ScrollPanel.Root.Get(); scroll && std::abs(scroll->Velocity().y) < 0.1F)
    scroll->SetVelocity(Engine::Vector2(0));
}

}  // namespace Tessary
