/*
 * Binds the play menu's buttons by name and chooses which of them show. Initialize walks the
 * panel's tree once and sorts the buttons into lists by role, so that later calls can switch a
 * whole role on or off wherever its buttons sit. ActivateContinuePanel and ActivateSharePanel pick
 * the layout, then share ShowButtonsPanels and ShowModeButtons for the optional parts.
 * FillSuggestions joins the generated rock candidates to the suggestion buttons. Initialize has to
 * run before the rest, since the lists and fields are empty until then.
 */
#include "ui/play/play_menu_panel.h"

#include <algorithm>
#include <string>

#include "data/paintings/plonket_data.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/events/serialized_event_extensions.h"
#include "foundation/hooks/device_services.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/tessary_manager.h"
#include "platform/log.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/play/play_area_rock_button.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

namespace {

using Kelvorin::Extended::Common::Extensions::DisablePersistentListeners;

/// A received gift is someone else's painting: it is never the player's to edit.
bool GiftOnScreen() {
  // Without a current painting the answer is false, and the edit buttons are left alone.
  const std::shared_ptr<PlonketData> data = TessaryManager::CurrentDataShared();
  return data && data->isGift;
}

/// Every node below `root`, depth first, the root's children before their children's siblings.
template <class Visit>
void EachDescendant(Engine::Transform& root, const Visit& visit) {
  // The walk goes through the transforms, so inactive nodes are visited too; the root itself is
  // not.
  for (int i = 0; i < root.ChildCount(); ++i) {
    Engine::Transform& child = root.Child(i);
    visit(child.GetObject());
    EachDescendant(child, visit);
  }
}

void SetActive(const std::vector<Engine::Handle<Engine::Button>>& buttons, bool active) {
  for (const auto& button : buttons)
    if (Engine::Button* present = button.Get()) present->GetObject().SetActive(active);
}

void SetActive(const Engine::Handle<Engine::RectTransform>& rect, bool active) {
  if (Engine::RectTransform* present = rect.Get()) present->GetObject().SetActive(active);
}

}  // namespace

void PlayMenuPanel::Describe(Engine::Fields<PlayMenuPanel>& fields) {
  fields.Field("ContinuePanel", &PlayMenuPanel::ContinuePanel)
      .Field("SharePanel", &PlayMenuPanel::SharePanel)
      .Field("RockSuggestionsPanel", &PlayMenuPanel::RockSuggestionsPanel)
      .Field("ContinuePanelType", &PlayMenuPanel::ContinuePanelType)
      .Field("ContinueRequested", &PlayMenuPanel::ContinueRequested)
      .Field("RepaintRequested", &PlayMenuPanel::RepaintRequested)
      .Field("EditRequested", &PlayMenuPanel::EditRequested)
      .Field("NextRockRequested", &PlayMenuPanel::NextRockRequested)
      .Operation("ShareImage", &PlayMenuPanel::ShareImage)
      .Operation("HomeClicked", &PlayMenuPanel::HomeClicked)
      .Operation("ReturnToMenu", &PlayMenuPanel::ReturnToMenu);
}

Engine::Object* PlayMenuPanel::RepaintPopup() {
  const TessaryUI* ui = TessaryUI::Instance();
  Engine::RectTransform* popup = ui ? ui->RepaintPopup.Get() : nullptr;
  return popup ? &popup->GetObject() : nullptr;
}

void PlayMenuPanel::Initialize() {
  Platform::Log::Info("PlayMenuPanel: Initialize");
  initialized_ = true;
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  // Follows the binding and precedes the suggestions panel's first visibility, which depends on
  // both.
  ContinuePanelType = DetermineContinuePanelType();
  SetActive(RockSuggestionsPanel, ContinuePanelType == ContinueModeType::ContinueWithRocksPanel);

  // All lists are rebuilt from nothing, so running Initialize again leaves no duplicate or
  // outdated handles.
  rockButtons.clear();
  for (PlayAreaRockButton* button : GetObject().GetComponentsInChildren<PlayAreaRockButton>(true))
    rockButtons.emplace_back(button);

  buttonsPanels_.clear();
  for (auto* list :
       {&shareButtons_, &editButtons_, &repaintButtons_, &continueButtons_, &pbnButtons_, &freePaintButtons_})
    list->clear();
  struct Named {
    const char* name;
    std::vector<Engine::Handle<Engine::Button>>* list;
    void (PlayMenuPanel::*handler)();
  };
  // Names are compared exactly and may occur more than once: two nodes called "ShareButton" both
  // get the handler and both land in shareButtons_.
  const Named named[] = {{"ShareButton", &shareButtons_, &PlayMenuPanel::HandleShareButtonPressed},
                         {"EditButton", &editButtons_, &PlayMenuPanel::HandleEditButtonPressed},
                         {"RepaintButton", &repaintButtons_, &PlayMenuPanel::HandleRepaintButtonPressed},
                         {"ContinueButton", &continueButtons_, &PlayMenuPanel::HandleContinueButtonPressed},
                         {"PBNButton", &pbnButtons_, &PlayMenuPanel::HandlePbnButtonPressed},
                         {"FreePaintButton", &freePaintButtons_, &PlayMenuPanel::HandleFreePaintButtonPressed}};
  EachDescendant(GetTransform(), [&](Engine::Object& node) {
    if (node.Name() == "ButtonsPanel")
      if (auto* group = node.GetComponent<Engine::CanvasGroup>()) buttonsPanels_.emplace_back(group);
    Engine::Button* button = node.GetComponent<Engine::Button>();
    if (!button) return;
    for (const Named& entry : named) {
      if (node.Name() != entry.name) continue;
      // Persistent listeners are switched off first, so that a tap runs the handler added here and
      // not those as well.
      DisablePersistentListeners(button->OnClick);
      // Binding again replaces the handler rather than adding a second one.
      button->OnClick.RemoveListener(this, entry.handler);
      button->OnClick.AddListener(this, entry.handler);
      entry.list->emplace_back(button);
    }
  });
  for (const auto& share : shareButtons_)
    if (auto* label = share->GetObject().GetComponentInChildren<Engine::Text>(true)) label->SetText("Share");

  // The popup is reached through TessaryUI rather than by the walk above, so its confirm button is
  // bound separately, with the same remove-then-add step. Without a popup the rest of the panel
  // still works.
  if (Engine::Object* popup = RepaintPopup()) {
    confirmRepaintButton = GameUtils::DeepChild<Engine::Button>(*popup, "ButtonYes");
    if (Engine::Button* yes = confirmRepaintButton.Get()) {
      DisablePersistentListeners(yes->OnClick);
      yes->OnClick.RemoveListener(this, &PlayMenuPanel::HandleRepaintedConfirmed);
      yes->OnClick.AddListener(this, &PlayMenuPanel::HandleRepaintedConfirmed);
    }
  }
}

PlayMenuPanel::ContinueModeType PlayMenuPanel::DetermineContinuePanelType() const {
  // Inside the editor the type already set in the field is kept, so a layout can be tried without
  // the remote value.
  if (Kelvorin::EditorMode::IsInsideEditor()) return ContinuePanelType;
  // Only the value 1 selects the suggestions; 0, an unset key or a value such as 2 gives the plain
  // continue panel.
  return Kelvorin::SDK::RemoteConfigHelper::GetInt(RemoteContinueTypeKey, 0) == 1
             ? ContinueModeType::ContinueWithRocksPanel
             : ContinueModeType::ContinuePanel;
}

void PlayMenuPanel::ShowButtonsPanels(bool visible) {
  for (const auto& group : buttonsPanels_)
    if (Engine::CanvasGroup* present = group.Get()) present->GetObject().SetActive(visible);
}

void PlayMenuPanel::ActivateContinuePanel(bool showShareAndRepaint) {
  // Hidden up front because FillSuggestions shows it again only when it has something to offer;
  // with no candidates, or with the plain type, it stays hidden.
  SetActive(RockSuggestionsPanel, false);
  SetActive(SharePanel, false);
  SetActive(ContinuePanel, true);
  ShowButtonsPanels(showShareAndRepaint);
  ShowModeButtons(showShareAndRepaint);
  if (ContinuePanelType == ContinueModeType::ContinueWithRocksPanel) FillSuggestions();
}

void PlayMenuPanel::ActivateSharePanel(bool showShareAndRepaint) {
  SetActive(ContinuePanel, false);
  SetActive(SharePanel, true);
  ShowButtonsPanels(showShareAndRepaint);
  ShowModeButtons(showShareAndRepaint);
}

void PlayMenuPanel::ShowModeButtons(bool showShareAndRepaint) {
  // The switch is offered only to players whose default is paint-by-numbers, and never for the mode in force.
  const bool defaultIsPbn =
      Kelvorin::SDK::KelvorinPrefs::Get<int>("GameMode", static_cast<int>(GameMode::PaintByNumbers)) ==
      static_cast<int>(GameMode::PaintByNumbers);
  const bool offered = showShareAndRepaint && defaultIsPbn;
  const bool inPbn = TessaryManager::GameMode() == GameMode::PaintByNumbers;
  // At most one of the two switches shows. With the default mode in force and showShareAndRepaint
  // true, the free-paint button shows and the other is hidden; in free paint it is the reverse;
  // with the flag false both are hidden.
  SetActive(freePaintButtons_, offered && inPbn);
  SetActive(pbnButtons_, offered && !inPbn);
  // This step only hides. For a painting that is not a gift the edit buttons keep whatever state
  // they have.
  if (GiftOnScreen()) SetActive(editButtons_, false);
}

void PlayMenuPanel::SetEditButtonActive(bool active) {
  Platform::Log::Info("Disabling edit button");
  // A gift overrides the request, so passing true cannot bring the edit buttons back for one.
  SetActive(editButtons_, active && !GiftOnScreen());
}

void PlayMenuPanel::FillSuggestions() {
  const std::vector<PlayAreaRockButtonInitData> suggestions = GenerateRockButtonData();
  // Leaves the panel as ActivateContinuePanel set it, which is hidden.
  if (suggestions.empty()) return;
  // All buttons go off before the pairing, so those without a suggestion this time do not keep
  // showing an old rock.
  for (const auto& button : rockButtons)
    if (PlayAreaRockButton* present = button.Get()) present->GetObject().SetActive(false);
  // The shorter side sets the count: 2 suggestions for 4 buttons leave two buttons hidden, and 5
  // suggestions for 3 buttons leave the last two unused.
  const std::size_t paired = std::min(suggestions.size(), rockButtons.size());
  for (std::size_t i = 0; i < paired; ++i) {
    PlayAreaRockButton* button = rockButtons[i].Get();
    if (!button) continue;
    button->Initialize(suggestions[i]);
    // Has to follow Initialize, which clears Selected. The rock is captured now, so the tap starts
    // the rock shown here even if the source button is gone by then.
    button->Selected.AddListener(*button, [rock = button->Data()] { StartSelectionAfterAd(rock); });
  }
  SetActive(RockSuggestionsPanel, true);
}

}  // namespace Tessary
