/*
 * Sets up the play screen directly from its own fields, in the order the screen needs: game state,
 * background, UI, controls, and last the popup over them.
 */
#include "ui/play/play_area_preview.h"

#include "data/rocks/themed_rock_collection.h"
#include "engine/assets/assets.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "game/backgrounds/background_manager.h"
#include "game/tessary_manager.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

void PlayAreaPreview::Describe(Engine::Fields<PlayAreaPreview>& fields) {
  fields.Field("Collection", &PlayAreaPreview::Collection)
      .Field("Mode", &PlayAreaPreview::Mode)
      .Field("ShowRepaintPopup", &PlayAreaPreview::ShowRepaintPopup);
}

void PlayAreaPreview::Start() {
  if (TessaryManager* game = TessaryManager::Instance()) game->SetState(GameState::Play);
  // A collection path that loads nothing leaves the background as it was.
  if (BackgroundManager* background = BackgroundManager::Instance())
    if (const auto collection = Engine::Assets::Load<ThemedRockCollection>(Collection))
      background->ChangeBackground(collection->Background);
  TessaryUI& ui = *TessaryUI::Instance();
  ui.Initialize();
  // The continue layout still follows the onboarding rule in PlayArea::ShowControlsPanel, so share
  // and repaint can be absent from the preview for a low "CreateDone" count.
  ui.Play->ShowControlsPanel(Mode);
  if (ShowRepaintPopup)
    if (Engine::RectTransform* popup = ui.RepaintPopup.Get()) popup->GetObject().SetActive(true);
}

}  // namespace Tessary
