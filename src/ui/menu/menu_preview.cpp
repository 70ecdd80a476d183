/*
 * Sets up a collection menu with chosen content, then scrolls it to one place. `Start` first lets
 * the collection manager initialize, next registers a finished painting for each id in `Painted`,
 * and only then shows the menu and lays out its list. The scroll comes last, because it depends on
 * the layout. `Rock` takes precedence over `Position`.
 */
#include "ui/menu/menu_preview.h"

#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/collections/rock_collection_manager.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/shell/tessary_ui.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary {

void MenuPreview::Describe(Engine::Fields<MenuPreview>& fields) {
  fields.Field("Position", &MenuPreview::Position)
      .Field("Rock", &MenuPreview::Rock)
      .Field("Categories", &MenuPreview::Categories)
      .Field("Painted", &MenuPreview::Painted);
}

void MenuPreview::Start() {
  RockCollectionManager* found = RockCollectionManager::Instance();
  TessaryUI* ui = TessaryUI::Instance();
  if (!found || !ui) throw Engine::NullError("MenuPreview: the scene needs a collection manager and a main interface");
  RockCollectionManager& manager = *found;
  // Must come before the lookups by rock id and before the menu is used below.
  manager.Initialize();
  for (const std::string& id : Painted) {
    const auto rock = manager.GetRockFromPrefabId(id);
    auto painting = PlonketData::New(true);
    painting->proto = id;
    // The completion state is stored under a key made from the painting's `uuid`, so the id is
    // created before that key is asked for.
    painting->CreateUniqueId();
    if (PlonketLibrary* library = PlonketLibrary::Instance()) library->Add(painting);
    RockCreateState::SetCreatedOnce(id);
    Kelvorin::SDK::KelvorinPrefs::Set<int>(RockCreateState::GetCurrentStateKey(painting->uuid),
                                           RockCreateState::_fullyPainted);
    // If the picture does not load, the rock gets no painted icon here, though its painting is
    // already registered.
    if (const auto picture = UiSprites::Load(rock->DefaultIcon())) rock->SetPaintedIcon(picture->Texture);
  }
  RockCollectionMenu& menu = ui->RockCollectionMenu.Required();
  menu.Show();
  menu.EnableInteraction();
  // False does not hide the bar; it leaves it as the scene has it.
  if (Engine::Object* bar = menu.Header.Categories.Get(); bar && Categories) bar->SetActive(true);
  // Gives the content its final size now. Scrolling before this would work from sizes of a list
  // not yet laid out.
  Engine::ForceRebuildLayoutImmediate(menu.ScrollPanel.Content.Required());
  if (!Rock.empty()) {
    // A rock that has no button in the menu leaves the list where it is; `Position` is not used in
    // its place.
    if (CollectionRockButton* button = menu.FindButton(*manager.GetRockFromPrefabId(Rock)))
      manager.ScrollToRockButton(*button);
    return;
  }
  menu.ScrollPanel.Root->SetVerticalNormalizedPosition(Position);
}

}  // namespace Tessary
