/*
 * Keeps the player's stock of hints and spends or earns them through the hint button. Initialize
 * has to run first: it finds the popup and the button, loads the stored count and subscribes the
 * handlers. A press then either asks the current rock's focus component to move to a target and
 * takes one hint, or offers a rewarded video that adds one. Gains and losses go through AddHint,
 * which keeps the field, the stored value and the badges in step.
 */
#include "painting/hints/hint_system_manager.h"

#include <fmt/format.h>

#include "ads/ad_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/logging/component_logging.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/hints/generate_hint_target_points.h"
#include "painting/hints/mesh_hint_focus.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "services/app/tessary_analytics.h"
#include "services/device/device_stand_in.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/create/create_area.h"
#include "ui/create/hint_button.h"
#include "ui/notifications/notification_panel.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;
using namespace Kelvorin::Extended::Common::Extensions;

void HintSystemManager::Describe(Engine::Fields<HintSystemManager>& fields) {
  fields.Field("HintRequested", &HintSystemManager::HintRequested)
      .Operation("AddHint", &HintSystemManager::AddHint)
      .Operation("RefreshButton", &HintSystemManager::RefreshButton)
      .Operation("SingleHintClaimed", &HintSystemManager::SingleHintClaimed)
      .Operation("MultipleHintsClaimed", &HintSystemManager::MultipleHintsClaimed);
}

void HintSystemManager::Start() { SetEnabled(false); }

std::optional<Engine::RoutineHandle> HintSystemManager::Initialize() {
  LogInitializing(*this);
  TessaryUI* ui = TessaryUI::Instance();
  // Without a UI or a popup the handle stays null, and set-up goes on without the claim buttons.
  popup = ui ? ui->ExtraHintPopup.Get() : nullptr;
  if (popup) {
    BindPopupButton("ButtonClaim", &HintSystemManager::SingleHintClaimed);
    BindPopupButton("CloseBtn", &HintSystemManager::SingleHintClaimed);
    BindPopupButton("ButtonClaimRV", &HintSystemManager::MultipleHintsClaimed);
    dialogCanvasGroup = GameUtils::DeepChild<Engine::CanvasGroup>(popup->GetObject(), "EmptyPanelV2");
  }
  // The starting count is fixed by the first run that gets here.
  HintsRemaining = KelvorinPrefs::GetOrCreate<int>(
      HintsRemainingCountKey, RemoteConfigHelper::GetInt(RemoteStartingCountKey, DefaultStartingCount));
  if (CreateArea* create = TessaryUI::CurrentCreateArea())
    _hintButton = create->GetObject().GetComponentInChildren<Tessary::HintButton>(true);

  if (TessaryManager::GameMode() == GameMode::PaintByNumbers) {
    _hintsEnabled = RemoteConfigHelper::GetBool(RemoteEnableHintsKey, true);
    if (_hintsEnabled) {
      if (Tessary::HintButton* button = _hintButton.Get()) {
        button->Initialize();
        button->HintRequested.AddListener(this, &HintSystemManager::HandleHintRequested);
      }
      // ShouldShowButton cannot be asked here, because it answers false until initialized_ is set
      // on the next line. That flag must also be set before TryShowHintGift is called below, or no
      // gift would be offered.
      SetButtonActive(TessaryManager::OnboardingDone());
      initialized_ = true;
      RefreshButton();
      if (PlonketCreate* session = PlonketCreate::Instance())
        session->PaintingStarted.AddListener(*this, [this](PlonketCreate::PaintingType) { HandlePaintingStarted(); });
      if (PaintByNumbersManager* numbers = PaintByNumbersManager::Instance())
        numbers->CompleteStarting.AddListener(this, &HintSystemManager::HandleCompleteStarting);
      return TryShowHintGift();
    }
  } else {
    _hintsEnabled = false;
  }
  // Reached in another mode or with hints switched off remotely. initialized_ has not been set on
  // this path, so ShouldShowButton and TryShowHintGift keep refusing even if the mode changes
  // later.
  DisableButton();
  return std::nullopt;
}

void HintSystemManager::AddHint(int n) {
  // The field changes first, because both the store and the badges are written from it. With 5
  // hints left, AddHint(-1) stores and shows 4.
  HintsRemaining += n;
  KelvorinPrefs::Set<int>(HintsRemainingCountKey, HintsRemaining);
  RefreshButton();
}

void HintSystemManager::RefreshButton() {
  Tessary::HintButton* button = _hintButton.Get();
  if (!button) return;
  // Each part of the button is looked up on its own, so a missing one does not stop the others. A
  // negative count shows neither badge, as it is not above 0 and not equal to 0.
  if (Engine::Text* count = button->RemainingHints.Get()) count->SetText(fmt::format("{}", HintsRemaining));
  if (Engine::Object* badge = button->CountBadge()) badge->SetActive(HintsRemaining > 0);
  if (Engine::RectTransform* video = button->RewardVideoIcon.Get()) video->GetObject().SetActive(HintsRemaining == 0);
}

void HintSystemManager::HandleHintRequested() {
  // Listeners are told before the count or the target is checked, so they also hear of presses
  // that end in a video offer or find no target.
  HintRequested.Invoke();
  // The test is for non-zero rather than above zero, so a negative count, which stands for
  // unlimited hints, takes this branch too.
  if (HintsRemaining != 0) {
    // With no number selected (a painting's first second) there is no target, so nothing is spent.
    const std::vector<AreaPoint> points = GenerateHintTargetPoints::SortedByLargestArea();
    if (points.empty()) {
      LogWarning(*this, "failed to locate target points for hint");
      return;
    }
    // The list is sorted by falling size, so areas of 40, 900 and 120 put the 900 one here.
    const AreaPoint& point = points.front();
    MeshHintFocus* focus = TessaryManager::CurrentHintFocus();
    // The hint is paid for after the focus has been accepted. FocusOn returns false while an
    // earlier focus is still running, so a quick second press costs nothing.
    if (focus && focus->FocusOn(point, false)) {
      AddHint(-1);
      TessaryAnalytics::SendHintUsed(point.AreaIndex, point.AreaSize);
    } else {
      LogWarning(*this, "failed to request animator's movement to point");
    }
    return;
  }
  TessaryAnalytics::SendHintRVRequested();
  // A finished video only grants the hint; the next press uses it.
  AdManager* ads = AdManager::Instance();
  // The callback may run after this component is gone, so it holds a handle and tests it instead
  // of capturing the bare pointer.
  const Engine::Handle<HintSystemManager> self(this);
  if (!ads || !ads->ShowIfAvailable(AdFlow::Hint, [self] {
        if (self) self->AddHint(1);
      }))
    ShowRVNotAvailable();
}

void HintSystemManager::ShowRVNotAvailable() {
  // Reachability is compared as text: any value other than "NotReachable" leads to the message
  // about the ad.
  if (::Services::DeviceStandIn::Instance().NetworkReachability() == "NotReachable")
    NotificationPanel::ShowNotification("No internet connection detected, please try again later.");
  else
    NotificationPanel::ShowNotification("Unable to load ad, please try again later.");
}

Engine::Vector3 HintSystemManager::HintButtonPosition() const {
  if (!_hintButton) return Engine::Vector3(0);
  Engine::Object& button = ButtonObject();
  const Engine::Transform* finger = GameUtils::DeepChild(button.GetTransform(), "FingerPos");
  return (finger ? *finger : button.GetTransform()).Position();
}

bool HintSystemManager::ShouldShowButton() const {
  return initialized_ && TessaryManager::GameMode() == GameMode::PaintByNumbers && TessaryManager::OnboardingDone();
}

// Dereferences the handle without a test, so callers must check _hintButton first.
Engine::Object& HintSystemManager::ButtonObject() const { return _hintButton->GetObject(); }

void HintSystemManager::SetButtonActive(bool active) const {
  if (_hintButton) ButtonObject().SetActive(active);
}

void HintSystemManager::DisableButton() {
  SetEnabled(false);
  SetButtonActive(false);
}

// Decided afresh at each start, since onboarding may have been finished since set-up.
void HintSystemManager::HandlePaintingStarted() { SetButtonActive(ShouldShowButton()); }

// Hides the button as the completion begins; the next painting start decides again whether it
// shows.
void HintSystemManager::HandleCompleteStarting() { SetButtonActive(false); }

// Needs a live popup, which Initialize checks before calling. A name with no matching button is
// skipped.
void HintSystemManager::BindPopupButton(const char* name, void (HintSystemManager::*handler)()) {
  if (auto* button = GameUtils::DeepChild<Engine::Button>(popup->GetObject(), name))
    button->OnClick.AddListener(this, handler);
}

}  // namespace Tessary
