#include "game/collections/rock_button_icon_manager.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/rock_collection_panel.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

RockCollectionMenu* MainMenu() {
  TessaryUI* ui = TessaryUI::Instance();
  return ui ? ui->RockCollectionMenu.Get() : nullptr;
}

}  // namespace

void RockButtonIconManager::Describe(Engine::Fields<RockButtonIconManager>&) {}

void RockButtonIconManager::Start() {
  if (RockCollectionMenu* menu = MainMenu()) {
    menu->Showing.AddListener(this, &RockButtonIconManager::HandleMainMenuShowing);
    menu->Hiding.AddListener(*this, [] { HandleMainMenuHiding(); });
  }
}

void RockButtonIconManager::OnDestroy() {
  if (RockCollectionMenu* menu = MainMenu()) {
    menu->Showing.RemoveListener(this, &RockButtonIconManager::HandleMainMenuShowing);
    menu->Hiding.RemoveListener(*this);
  }
}

void RockButtonIconManager::HandleMainMenuShowing() {
  if (RockCollectionMenu* menu = MainMenu())
    for (CollectionRockButton* button : menu->AllButtons()) button->ActivateIcon();
}

void RockButtonIconManager::HandleMainMenuHiding() {
  if (RockCollectionMenu* menu = MainMenu())
    for (CollectionRockButton* button : menu->AllButtons())
      if (Engine::RectTransform* effect = button->RockUnlockFX.Get()) effect->GetObject().SetActive(false);
}

float RockButtonIconManager::CalculatePositionY(const CollectionRockButton& button) {
  const RockCollectionMenu* menu = MainMenu();
  const auto* panel = button.GetComponentInParent<RockCollectionPanel>();
  if (!menu || !panel) return 0;
  const Engine::RectTransform& viewport = menu->ScrollPanel.Viewport.Required();
  Engine::RectTransform& content = menu->ScrollPanel.Content.Required();
  // Placed on a settled layout: panels shown or hidden since the last frame count.
  Engine::ForceRebuildLayoutImmediate(content);
  const auto& panelRect = dynamic_cast<const Engine::RectTransform&>(panel->GetTransform());
  const float viewHeight = viewport.Rect().height;
  const float contentHeight = content.Rect().height;
  const float panelHeight = panelRect.Rect().height;
  const float buttonY = panelRect.InverseTransformPoint(button.GetTransform().Position()).y;
  const float extra = viewHeight < panelHeight && buttonY < -10 ? panelHeight - viewHeight : 0.0F;
  // Not std::clamp: a content shorter than the viewport gives a range whose top is below its bottom.
  return std::max(0.0F, std::min(extra - panelRect.AnchoredPosition().y, contentHeight - viewHeight));
}

void RockButtonIconManager::SetScrollRectPosition(float y) {
  RockCollectionMenu* menu = MainMenu();
  if (!menu) return;
  Engine::RectTransform& content = menu->ScrollPanel.Content.Required();
  content.SetAnchoredPosition({content.AnchoredPosition().x, y});
  if (Engine::ScrollRect* scroll = menu->ScrollPanel.Root.Get()) scroll->StopMovement();
}

}  // namespace Tessary
