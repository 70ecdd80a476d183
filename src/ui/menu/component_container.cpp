/*
 * Binds the menu's parts once, in the constructors. The base class is built first and sets `Root`;
 * the member initializers then search below that node through `Part` and `PartObject`, so they
 * depend on this order.
 */
#include "ui/menu/component_container.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scroll_snap.h"
#include "engine/ui/rect_transform.h"
#include "ui/menu/rock_collection_panel.h"

namespace Tessary {

RockCollectionMenuHeader::RockCollectionMenuHeader(Engine::Transform& source)
    : ComponentContainer(source, "Header"),
      SettingsButton(Part<Engine::Button>("SettingsButton")),
      Categories(PartObject("Categories")) {}

RockCollectionVerticalScroll::RockCollectionVerticalScroll(Engine::Transform& source)
    : ComponentContainer(source, "ScrollPanel"),
      Content(Part<Engine::RectTransform>("Content")),
      Viewport(Part<Engine::RectTransform>("Viewport")),
      ThemedCollectionPanel(Part<RockCollectionPanel>("ThemedCollectionPanel")),
      Placeholder(Part<Engine::RectTransform>("Placeholder")),
      ShowMore(Part<Engine::RectTransform>("ShowMore")) {}

// The caller names the root here, unlike the two views above with their fixed names. Both parts
// stay empty when no node has that name.
RockCollectionMagneticScroll::RockCollectionMagneticScroll(Engine::Transform& source, std::string_view rootName)
    : ComponentContainer(source, rootName),
      Viewport(Part<Engine::RectTransform>("Viewport")),
      RockCollectionPanel(Part<Tessary::RockCollectionPanel>("RockCollectionPanel")) {}

void RockCollectionMagneticScroll::SetChild(Engine::Transform& child) const {
  // With `keepWorld` false the child moves along with its new parent instead of holding its place
  // on screen.
  child.SetParent(&Viewport.Required(), /*keepWorld=*/false);
}

}  // namespace Tessary
