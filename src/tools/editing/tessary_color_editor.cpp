/*
 * Controls the editor-only save button and marks the collection buttons whose rock has no
 * paint-by-numbers data. `Awake` resolves the fields and hides the popup and blocker, `Start`
 * wires the confirm button, and `Update` does the rest by polling. The marking is a one-time scan
 * that waits until the mode, the collections and the menu are ready, after which
 * `_initializedIndexedButtons` keeps it from running again.
 */
#include "tools/editing/tessary_color_editor.h"

#include "ads/ad_manager.h"
#include "data/rocks/load_resource.h"
#include "data/rocks/rock_data.h"
#include "engine/assets/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/hooks/device_services.h"
#include "game/collections/rock_collection_manager.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "tools/editing/indexed_coloring_tools.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/share/share_image_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

void TessaryColorEditor::Describe(Engine::Fields<TessaryColorEditor>& fields) {
  fields.Field("_missingIndexingDataPrefab", &TessaryColorEditor::_missingIndexingDataPrefab)
      .Field("TouchBlocker", &TessaryColorEditor::TouchBlocker)
      .Field("SavePopup", &TessaryColorEditor::SavePopup)
      .Field("ConfirmSaveButton", &TessaryColorEditor::ConfirmSaveButton)
      .Field("SavePaintingButton", &TessaryColorEditor::SavePaintingButton);
}

void TessaryColorEditor::Awake() {
  SingletonComponent::Awake();
  // Runs before the fields are first used, here and in `Start`.
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  if (SavePopup) SavePopup->GetObject().SetActive(false);
  if (TouchBlocker) TouchBlocker->GetObject().SetActive(false);
}

void TessaryColorEditor::Start() {
  if (ConfirmSaveButton)
    ConfirmSaveButton->OnClick.AddListener(*this, [] { SaveIndexedColoringFromFreePaint::Perform(); });
}

void TessaryColorEditor::Update() {
  const TessaryManager* game = TessaryManager::Instance();
  // Without a game manager neither the save button nor the scan is touched.
  if (!game) return;
  if (SavePaintingButton) {
    const ShareImagePanel* share = PlonketUI::ShareImagePanel.Get();
    const AdManager* ads = AdManager::Instance();
    // Every condition must hold at once. A missing share panel or ad manager does not hide the
    // button; only an active panel or a playing ad does.
    const bool show = !(share && share->IsActive()) && TessaryManager::GameMode() == GameMode::FreePaint &&
                      game->State() == GameState::Play && Kelvorin::EditorMode::IsInsideEditor() &&
                      !(ads && ads->IsPlayingAd());
    if (SavePaintingButton->GetObject().ActiveSelf() != show) SavePaintingButton->GetObject().SetActive(show);
  }
  TryInitializeIndexedColoringRockButtons();
}

void TessaryColorEditor::TryInitializeIndexedColoringRockButtons() {
  // The flag is tested first, so once the scan is done the per-frame call ends at once.
  if (_initializedIndexedButtons || TessaryManager::GameMode() != GameMode::PaintByNumbers) return;
  const RockCollectionManager* collections = RockCollectionManager::Instance();
  const TessaryUI* ui = TessaryUI::Instance();
  // Returns without setting the flag, so the scan is tried again next frame until everything it
  // needs exists.
  if (!collections || !collections->IsInitialized() || !ui || !ui->RockCollectionMenu) return;
  // The templates are read under an inactive holder, so that none of their components comes to life.
  Engine::Object& holder = Engine::Object::Create("IndexedColoringCheck");
  holder.SetActive(false);
  try {
    for (CollectionRockButton* button : ui->RockCollectionMenu->AllButtons()) {
      if (!button || !button->Rock) continue;
      // Whether a rock has the data is known only from its painter component, so each button's
      // template has to be instantiated to find out.
      Engine::Object& rock = Engine::SceneLoader::InstantiateTemplate(
          LoadResource::RockPrefab(button->Rock->PrefabId()), &holder.GetTransform());
      const MeshPainter* painter = rock.GetComponentInChildren<MeshPainter>(true);
      // A template without any painter counts as missing too. The answer is stored now because
      // `painter` belongs to the rock destroyed on the next line.
      const bool missing = !painter || !painter->HasIndexedColoringData();
      Engine::Object::Destroy(rock);
      if (!missing || !_missingIndexingDataPrefab || !button->ContentRoot) continue;
      Engine::Object& marker =
          Engine::Object::Instantiate(*_missingIndexingDataPrefab, &button->ContentRoot->GetTransform());
      // Gives the marker the same offset from the button's content root as the prefab has in its
      // own local space.
      marker.GetTransform().SetLocalPosition(_missingIndexingDataPrefab->GetTransform().LocalPosition());
      marker.SetActive(true);
    }
  } catch (...) {
    // The holder is removed before the exception goes on. The flag stays false, so a later
    // `Update` starts the scan over from the first button.
    Engine::Object::Destroy(holder);
    throw;
  }
  Engine::Object::Destroy(holder);
  // The scan loads a prefab for each button with a rock, so the asset cache is emptied once they
  // have served their purpose.
  Engine::Assets::ClearCache();
  // Set last, so only a scan that ran to the end counts as done.
  _initializedIndexedButtons = true;
}

}  // namespace Tessary
