/*
 * Brings the main interface up in two steps and then serves requests made of it. Awake binds the
 * fields and settles what is hidden at the start; Initialize reads those bound fields to prepare
 * the play and create areas, wire the settings button and build the category bar. The remaining
 * methods open panels, post the locked-rock notice or look up pop-ups and collection panels.
 * Handles are tested before use, so a scene that lacks one piece loses that piece's behaviour and
 * keeps the others.
 */
#include "ui/shell/tessary_ui.h"

#include "data/rocks/rock_data.h"
#include "data/settings/game_settings.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/binding/locate_field_objects.h"
#include "game/audio/audio_manager.h"
#include "game/collections/rock_selection.h"
#include "game/tessary_manager.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/rock_collection_panel.h"
#include "ui/menu/welcome_panel.h"
#include "ui/notifications/notification_panel.h"
#include "ui/onboarding/hint_marker.h"
#include "ui/play/locked_rock_progress_panel.h"
#include "ui/play/play_area.h"
#include "ui/play/play_menu_panel.h"
#include "ui/settings/about_panel.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary {

CreateArea* TessaryUI::CurrentCreateArea() {
  TessaryUI* ui = Instance();
  return ui ? ui->Create.Get() : nullptr;
}

// `canvas` is not listed because it is no named child: Awake takes it from the interface's own
// object.
void TessaryUI::Describe(Engine::Fields<TessaryUI>& fields) {
  fields.Field("RockCollectionMenu", &TessaryUI::RockCollectionMenu)
      .Field("Create", &TessaryUI::Create)
      .Field("Play", &TessaryUI::Play)
      .Field("AboutPanel", &TessaryUI::AboutPanel)
      .Field("BannerPlace", &TessaryUI::BannerPlace)
      .Field("RepaintPopup", &TessaryUI::RepaintPopup)
      .Field("SelectModePopup", &TessaryUI::SelectModePopup)
      .Field("OnboardingCanvas", &TessaryUI::OnboardingCanvas)
      .Field("ExtraHintPopup", &TessaryUI::ExtraHintPopup)
      .Field("HintMarker", &TessaryUI::HintMarker)
      .Field("Popups", &TessaryUI::Popups)
      .Field("LockedRockProgressPanel", &TessaryUI::LockedRockProgressPanel)
      .Field("WelcomePanel", &TessaryUI::WelcomePanel)
      .Operation("ShowAboutPopup", &TessaryUI::ShowAboutPopup);
}

void TessaryUI::Awake() {
  SingletonComponent::Awake();
  // Must come before the handle reads below, which depend on the fields bound here.
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  if (Tessary::AboutPanel* about = AboutPanel.Get()) {
    // The panel's own fields are bound now, ahead of its first showing; ShowAboutPopup merely
    // switches it on.
    Kelvorin::Extended::Common::Utilities::LocateFieldObjects::LocateObjectFields(*about);
    about->SetIsActive(false);
  }
  if (PlayArea* play = Play.Get()) play->HideControlsPanel();
  // The marker wakes here even when the scene keeps it switched off, so hints and onboarding can find it.
  if (Tessary::HintMarker* marker = HintMarker.Get()) {
    marker->GetObject().SetActive(true);
    marker->Deactivate();
  }
  canvas = GetObject().GetComponent<Engine::Canvas>();
  if (Engine::Canvas* own = canvas.Get()) own->SetSortingOrder(-1);
}

// Nothing here removes listeners, and BuildCategories clears just its list, so a second call would
// register the click and toggle listeners again.
void TessaryUI::Initialize() {
  if (PlayArea* play = Play.Get())
    if (PlayMenuPanel* menu = play->PlayMenuPanel.Get()) menu->Initialize();
  if (CreateArea* create = Create.Get()) create->Initialize();
  if (Tessary::RockCollectionMenu* menu = RockCollectionMenu.Get())
    if (Engine::Button* settings = menu->Header.SettingsButton.Get())
      settings->OnClick.AddListener(this, &TessaryUI::ShowAboutPopup);
  BuildCategories();
  // Building the bar starts label fades but does not run ChangeCategory, so the strip and the
  // placeholder get their "all" state here.
  UpdateScrollDisplay(true);
}

bool TessaryUI::ShowUnlockingRequirements(const RockSelection& selection) const {
  // A selection without a rock counts as not locked, so the caller carries on.
  if (!selection.Rock || !selection.Rock->IsLocked()) return false;
  const GameSettings* settings = GameSettings::Current();
  // Missing settings cost the notice its icon, not its text.
  NotificationPanel::ShowNotification(
      MainMenuUIData::LockedRockNotification, false,
      settings ? UiSprites::Load(settings->MainMenu.LockedIconNotification) : std::nullopt, 1);
  return true;
}

void TessaryUI::ShowCreateColorSelection() {
  CreateArea* create = Create.Get();
  if (!create) return;
  // Paint-by-numbers returns before the header and palette are touched, even when the numbered
  // panel is absent.
  if (TessaryManager::GameMode() == GameMode::PaintByNumbers) {
    if (IndexedColoringCreatePanel* numbers = create->IndexedColoringCreatePanel.Get()) numbers->Refresh();
    return;
  }
  if (CreateHeaderPanel* header = create->CreateHeaderPanel.Get()) header->Show(false);
  if (ColorPalette* palette = create->ColorPalette.Get()) {
    // Refreshed before it is switched on, so a hidden palette does not appear with its earlier
    // contents.
    palette->Refresh(false);
    palette->SetIsActive(true);
  }
}

void TessaryUI::ShowAboutPopup() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  if (Tessary::AboutPanel* about = AboutPanel.Get()) about->SetIsActive(true);
}

// A child's own switch is read, so one left on under a hidden container still counts. Pop-ups
// nested deeper are not looked at, and no container means no pop-up.
bool TessaryUI::IsAnyPopupActive() const {
  const Engine::RectTransform* popups = Popups.Get();
  if (!popups) return false;
  for (int i = 0; i < popups->ChildCount(); ++i)
    if (popups->Child(i).GetObject().ActiveSelf()) return true;
  return false;
}

// Collections are matched by address, not content: an equal copy finds nothing. A panel without a
// collection holds null and so cannot match.
RockCollectionPanel* TessaryUI::FindCollectionPanel(const ThemedRockCollection& collection) const {
  if (const Tessary::RockCollectionMenu* menu = RockCollectionMenu.Get())
    for (RockCollectionPanel* panel : menu->Panels())
      if (panel->Collection.get() == &collection) return panel;
  return nullptr;
}

}  // namespace Tessary
