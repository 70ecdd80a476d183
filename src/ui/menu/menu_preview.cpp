#include "ui/menu/menu_preview.h"

#include "data/rocks/rock_data.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/collections/rock_collection_manager.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

void MenuPreview::Describe(Engine::Fields<MenuPreview>& fields) {
  fields.Field("Position", &MenuPreview::Position)
      .Field("Rock", &MenuPreview::Rock)
      .Field("Categories", &MenuPreview::Categories);
}

void MenuPreview::Start() {
  RockCollectionManager& manager = *RockCollectionManager::Instance();
  manager.Initialize();
  RockCollectionMenu& menu = TessaryUI::Instance()->RockCollectionMenu.Required();
  menu.Show();
  menu.EnableInteraction();
  if (Engine::Object* bar = menu.Header.Categories.Get(); bar && Categories) bar->SetActive(true);
  Engine::ForceRebuildLayoutImmediate(menu.ScrollPanel.Content.Required());
  if (!Rock.empty()) {
    if (CollectionRockButton* button = menu.FindButton(*manager.GetRockFromPrefabId(Rock)))
      manager.ScrollToRockButton(*button);
    return;
  }
  menu.ScrollPanel.Root->SetVerticalNormalizedPosition(Position);
}

}  // namespace Tessary
