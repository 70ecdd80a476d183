/*
 * Takes an incoming gift from the offer popup through loading to a box that the user taps. `Show`
 * presents the offer, `LoadGift` switches to the loading view, and `ReceiveGiftCallback` brings up
 * the box or closes the panel. `boxWaiting_` marks a gift that has arrived but is not yet opened.
 * `PopTheGift` clears it, and `SetIsActive(false)` calls that for a gift still waiting, so closing
 * the panel opens the gift too.
 */
#include "ui/gift/gift_receive_panel.h"

#include "engine/animation/animator.h"
#include "engine/core/failure.h"
#include "engine/ui/graphic.h"
#include "foundation/animation/animation_utils.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "platform/log.h"
#include "social/gifts/gift_handler.h"
#include "ui/gift/gift_create_panel.h"
#include "ui/notifications/update_panel.h"
#include "ui/play/play_area.h"
#include "ui/shell/modal_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

void GiftReceivePanel::Describe(Engine::Fields<GiftReceivePanel>& fields) {
  fields.Field("GiftReceivePopup", &GiftReceivePanel::GiftReceivePopup)
      .Field("LoadingPanel", &GiftReceivePanel::LoadingPanel)
      .Field("OpenBoxPanel", &GiftReceivePanel::OpenBoxPanel)
      .Operation("LoadGift", &GiftReceivePanel::LoadGift)
      .Operation("OnBoxTap", &GiftReceivePanel::OnBoxTap)
      .Operation("OnBoxOpened", &GiftReceivePanel::OnBoxOpened)
      .Operation("Close", &GiftReceivePanel::Close);
}

void GiftReceivePanel::Awake() {
  if (!GiftReceivePopup) GiftReceivePopup = GameUtils::DeepChild(GetObject(), "GiftReceivePopup");
  if (!LoadingPanel) LoadingPanel = GameUtils::DeepChild(GetObject(), "LoadingPanel");
  if (!OpenBoxPanel) OpenBoxPanel = GameUtils::DeepChild<Kelvorin::AnimationUtils>(GetObject(), "OpenBoxPanel");
  if (OpenBoxPanel) {
    const Engine::Handle<GiftReceivePanel> self(this);
    // The box's `DisableAction` is what closes the panel after the opening, through `OnBoxOpened`.
    OpenBoxPanel->DisableAction = [self] {
      if (self) self->OnBoxOpened();
    };
  }
}

void GiftReceivePanel::Start() {
  // This listener captures a bare `this` and relies on `OnDestroy` to remove it; the handler's
  // callback below has no such removal and tests a handle.
  ModalPanel::OnEnableAction.AddListener(*this, [this](const std::string& name) { Hide(name); });
  if (GiftHandler* handler = GiftHandler::Instance()) {
    const Engine::Handle<GiftReceivePanel> self(this);
    handler->ReceiveGiftCallback.push_back([self](bool result) {
      if (self) self->ReceiveGiftCallback(result);
    });
  }
}

void GiftReceivePanel::OnDestroy() { ModalPanel::OnEnableAction.RemoveListener(*this); }

bool GiftReceivePanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void GiftReceivePanel::SetIsActive(bool active) {
  if (!active) {
    StopAllRoutines();
    if (GiftHandler* handler = GiftHandler::Instance()) handler->Stop();
  }
  GetObject().SetActive(active);
  // Another offer, its failure or another panel took the box's place: the waiting gift opens.
  if (!active && boxWaiting_) PopTheGift();
}

void GiftReceivePanel::PopTheGift() {
  // Cleared before anything else, so a `SetIsActive(false)` that follows or is reached during the
  // opening does not open the gift twice. It is also cleared outside play, where the gift is not
  // opened.
  boxWaiting_ = false;
  TessaryManager* manager = TessaryManager::Instance();
  if (!manager || manager->State() != GameState::Play) return;
  try {
    manager->GiftPop();
  } catch (const Engine::Failure& error) {
    Platform::Log::Error(error.what());
  }
}

void GiftReceivePanel::Paint(const char* top, const char* bottom, Engine::Color color) {
  for (const char* name : {top, bottom})
    for (Engine::Transform* node : GameUtils::FindDeepChildren(GetObject().GetTransform(), name))
      if (auto* graphic = node->GetObject().GetComponent<Engine::Graphic>()) graphic->SetColor(color);
}

void GiftReceivePanel::Show(Engine::Color boxColor, Engine::Color ribbonColor, bool link) {
  // An offer still on screen keeps its place and the new one is ignored. During loading or with
  // the box up, a new offer goes ahead.
  if (IsActive() && GiftReceivePopup && GiftReceivePopup->ActiveInHierarchy()) return;
  fromLink = link;
  PlonketUI::ClosePopups();
  GiftCreatePanel* create = PlonketUI::GiftCreatePanel.Get();
  // Must be read before the creation panel is closed on the next line, after which it would be
  // inactive. A failed load uses it to decide whether the rock comes back.
  backToPlayMode = create && create->IsActive();
  if (create) create->SetIsActive(false);
  if (UpdatePanel* update = PlonketUI::UpdatePanel.Get(); update && update->IsActive()) {
    // A forced update outranks the gift: the offer is not shown, though the popups and the
    // creation panel have been closed by now.
    if (update->Forced()) return;
    update->SetIsActive(false);
  }
  SetIsActive(true);
  Paint("BoxImageTop", "BoxImageBottom", boxColor);
  Paint("RibbonImageTop", "RibbonImageBottom", ribbonColor);
  if (GiftReceivePopup) GiftReceivePopup->SetActive(true);
  if (LoadingPanel) LoadingPanel->SetActive(false);
  if (OpenBoxPanel) OpenBoxPanel->GetObject().SetActive(false);
}

void GiftReceivePanel::LoadGift() {
  // Only a gift from a link is requested here; for others the call just changes the view.
  if (fromLink)
    if (GiftHandler* handler = GiftHandler::Instance()) handler->LoadGift();
  if (GiftReceivePopup) GiftReceivePopup->SetActive(false);
  if (LoadingPanel) LoadingPanel->SetActive(true);
  if (OpenBoxPanel) OpenBoxPanel->GetObject().SetActive(false);
}

void GiftReceivePanel::ReceiveGiftCallback(bool result) {
  // A result that arrives after the panel was closed is dropped, so it neither brings up the box
  // nor marks a gift as waiting.
  if (!IsActive()) return;
  if (result) {
    if (GiftReceivePopup) GiftReceivePopup->SetActive(false);
    if (LoadingPanel) LoadingPanel->SetActive(false);
    if (OpenBoxPanel) OpenBoxPanel->GetObject().SetActive(true);
    boxWaiting_ = true;
    if (PlonketCreate* session = PlonketCreate::Instance()) session->OnFinalize(false);
    // The box waits over the bare painting: its play menu comes when the box opens.
    if (TessaryUI* ui = TessaryUI::Instance())
      if (PlayArea* play = ui->Play.Get()) play->HideControlsPanel();
    return;
  }
  SetIsActive(false);
  TessaryManager* manager = TessaryManager::Instance();
  // The creation panel may have hidden the rock, so it is shown again only if that panel was open
  // when the offer came, and not in the `Off` state.
  if (manager && manager->State() != GameState::Off && backToPlayMode) manager->ShowCurrentRock();
}

void GiftReceivePanel::OnBoxTap() {
  if (OpenBoxPanel)
    if (auto* animator = OpenBoxPanel->GetObject().GetComponent<Engine::Animator>())
      animator->SetTrigger("OpenGiftBox");
  // Opens the gift at the tap, while the box animation has only been triggered; the later
  // `OnBoxOpened` then finds no gift waiting and just hides the panel.
  PopTheGift();
}

void GiftReceivePanel::OnBoxOpened() { SetIsActive(false); }

void GiftReceivePanel::Close() { SetIsActive(false); }

void GiftReceivePanel::Hide(const std::string& panelName) {
  // The panel's own name is let through, as its own enabling would otherwise close it. "GatePanel"
  // matches anywhere in a name, so "AgeGatePanel" leaves the gift open, while "UpdatePanel" must
  // match exactly.
  if (panelName == Name() || panelName.find("GatePanel") != std::string::npos || panelName == "UpdatePanel") return;
  SetIsActive(false);
}

}  // namespace Tessary
