/*
 * Runs the privacy gate as a routine that picks a popup by region, waits until nothing is showing,
 * and then records the gate as passed. The routine does not receive the user's choice directly:
 * panel listeners and consent callbacks store it in the preferences, and the routine reads it back
 * at the end. This works only if the approval is stored before the popup counts as closed. The
 * static consent calls for later use share the same stored approval but leave the routine alone.
 */
#include "services/gate/app_gate_manager.h"

#include "foundation/logging/component_logging.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/app/tessary_analytics.h"
#include "services/gate/legacy/gate_panel.h"
#include "services/gdpr/consent_form_service.h"
#include "services/gdpr/consent_manager.h"
#include "services/links/ad_manager_link.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary::Components::Managers {
namespace {

namespace Library = Kelvorin::Extended::Common::Extensions;
using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::GDPR::ConsentFormService;
using Kelvorin::SDK::GDPR::ConsentManager;

}  // namespace

void AppGateManager::Describe(Engine::Fields<AppGateManager>& fields) {
  fields.Field("PrivacyPanel", &AppGateManager::PrivacyPanel)
      .Field("GDPRPanel", &AppGateManager::GDPRPanel)
      .Field("StateResolvedAfterShow", &AppGateManager::StateResolvedAfterShow)
      .Operation("ForcePrivacyPopup", &AppGateManager::ForcePrivacyPopup)
      .Operation("ForceGDPRPopup", &AppGateManager::ForceGDPRPopup);
}

// Both panels start hidden because `IsShowingPopup` looks at their active state; one left active
// would keep the routine waiting. The privacy panel is only listened to for approval, as no
// refusal is handled for it.
void AppGateManager::Awake() {
  SingletonComponent::Awake();
  GDPRPanel->GetObject().SetActive(false);
  GDPRPanel->Approved.AddListener(this, &AppGateManager::OnGDPRPanelApproved);
  GDPRPanel->Disapproved.AddListener(this, &AppGateManager::OnGDPRPanelDisapproved);
  PrivacyPanel->GetObject().SetActive(false);
  PrivacyPanel->Approved.AddListener(this, &AppGateManager::OnPrivacyPanelApproved);
}

bool AppGateManager::IsShowingPopup() const {
  return PrivacyPanel->GetObject().ActiveSelf() || GDPRPanel->GetObject().ActiveSelf() || _isShowingConsentForm;
}

bool AppGateManager::IsStateDetermined() { return KelvorinPrefs::Get<bool>(StateDeterminedKey, false); }

bool AppGateManager::IsGDPRPersonalizationApproved() { return KelvorinPrefs::Get<bool>(GDPRApprovedKey, false); }

// The panel listeners, the forced approval and the consent service's answers all store their
// result through here, so each change is also reported to analytics.
void AppGateManager::SetGDPRPersonalizationApproved(bool value) {
  TessaryAnalytics::SendGDPRApprovalState(value);
  KelvorinPrefs::Set<bool>(GDPRApprovedKey, value);
}

Engine::RoutineHandle AppGateManager::Show() {
  Library::LogMessage(*this, "Initializing application gate");
  if (IsStateDetermined()) return {};
  return StartRoutine(GateRoutine());
}

Engine::Routine AppGateManager::GateRoutine() {
  // The region has to be known first, since any status other than `Yes` leads to the privacy
  // panel, and `Waiting` would be taken for outside the EU.
  co_await Engine::WaitUntil{
      [] { return Services::AdManagerLink::Current().GetUserEUStatus() != Services::EUStat::Waiting; }};
  if (Services::AdManagerLink::Current().GetUserEUStatus() == Services::EUStat::Yes)
    TryShowingGDPRPanel();
  else
    TryShowingPrivacyPanel();
  // When remote configuration turns the privacy panel off, nothing is showing and approval is
  // already stored, so there is nothing to wait for.
  co_await Engine::WaitWhile{[this] { return IsShowingPopup(); }};
  TessaryAnalytics::SendGateStateDetermined(Engine::EnumName(_lastGateShown));
  // Stored before the event, so a listener that asks `IsStateDetermined` gets true. The event
  // carries the stored approval, which is false if no answer was ever stored, for example after a
  // consent error.
  KelvorinPrefs::Set<bool>(StateDeterminedKey, true);
  KelvorinPrefs::Set<Kelvorin::DateTime>(StateDeterminedDateKey, Kelvorin::DateTime::UtcNow());
  StateResolvedAfterShow.Invoke(IsGDPRPersonalizationApproved());
}

void AppGateManager::TryShowingPrivacyPanel() {
  // Without a remote value the mode is 2 and the panel is shown; any value but 0 does the same.
  // With 0 the gate type stays `None`, which is then what analytics receives.
  const int mode = Kelvorin::SDK::RemoteConfigHelper::GetInt(ShowGatePanelRemoteKey, 2);
  _lastGateShown = mode != 0 ? GateType::PrivacyPanel : GateType::None;
  if (mode != 0)
    PrivacyPanel->Show();
  else
    ForcePrivacyPanelApproved();
}

void AppGateManager::ForcePrivacyPanelApproved() {
  Library::LogMessage(*this, "Forcing privacy panel approval");
  SetGDPRPersonalizationApproved(true);
}

void AppGateManager::TryShowingGDPRPanel() {
  TessaryAnalytics::SendGDPRPanelShown();
  _lastGateShown = GateType::GDPRPanel;
  if (!ConsentFormService::IsEnabled()) {
    GDPRPanel->Show();
    return;
  }
  // Set before the request, because the completion clears it and may run before the request
  // returns; set afterwards, it could stay true and hold the gate open for good.
  _isShowingConsentForm = true;
  // The answer can arrive after this component is gone, so the callback keeps a handle and gives
  // up when it no longer resolves.
  const Engine::Handle<AppGateManager> self(this);
  TryShowNetworkGDPRPanel([self](bool fallback) {
    AppGateManager* gate = self.Get();
    if (!gate) return;
    // The fallback panel goes up in the same step, so the gate never sees nothing showing in between.
    if (fallback) gate->GDPRPanel->Show();
    gate->_isShowingConsentForm = false;
  });
}

void AppGateManager::TryShowNetworkGDPRPanel(std::function<void(bool fallback)> completion) {
  ConsentFormService::TryRequestGDPRConsent(!GatePanel::IsSenior(), [completion = std::move(completion)](
                                                                        bool isConsentRequiredOrShown, bool,
                                                                        bool isApproved, bool isError) {
    // No form was needed or shown and no approval came, yet the ad manager still wants consent:
    // the game's own panel has to ask. Nothing is stored here, as that panel's listeners will do
    // it.
    if (!isConsentRequiredOrShown && !isApproved && Services::AdManagerLink::Current().IsNonEuPrivacyConsentRequired())
      return completion(true);
    // Stores the outcome before `completion` clears the showing flag, so the routine reads the new
    // approval and not the old one.
    UpdateGDPRStatusFromNetwork(isConsentRequiredOrShown, isApproved, isError, {});
    completion(false);
  });
}

void AppGateManager::TryReobtainNetworkGDPRConsent(std::function<void()> callback) {
  ConsentFormService::TryRequestGDPRConsent(
      !GatePanel::IsSenior(),
      [callback = std::move(callback)](bool isConsentRequiredOrShown, bool wasConsentShowAttemptedNow, bool isApproved,
                                       bool isError) {
        // If no form was attempted this time, the stored approval stays as it was. The callback
        // runs either way, so a caller can wait on it.
        if (wasConsentShowAttemptedNow)
          UpdateGDPRStatusFromNetwork(isConsentRequiredOrShown, isApproved, isError, callback);
        else if (callback)
          callback();
      });
}

void AppGateManager::ForceShowNetworkGDPRPanel(std::function<void()> callback) {
  ConsentFormService::ForceRequestGDPRConsent(
      [callback = std::move(callback)](bool isConsentRequiredOrShown, bool, bool isApproved, bool isError) {
        UpdateGDPRStatusFromNetwork(isConsentRequiredOrShown, isApproved, isError, callback);
      });
}

void AppGateManager::UpdateGDPRStatusFromNetwork(bool isConsentRequiredOrShown, bool isApproved, bool isError,
                                                 const std::function<void()>& callback) {
  // A user for whom the consent service requires nothing counts as approved.
  const bool approved = isApproved || !isConsentRequiredOrShown;
  // An error alone never turns into a refusal. Required, not approved and with an error stores
  // nothing, so the earlier value stays; the same without an error stores false. Not required
  // stores true, even with an error.
  if (approved || !isError) SetGDPRPersonalizationApproved(approved);
  if (callback) callback();
}

// Updates both the game's own approval and the consent manager, whereas the privacy panel's
// approval sets only the former.
void AppGateManager::OnGDPRPanelApproved() {
  Library::LogMessage(*this, "User approved through GDPR panel");
  SetGDPRPersonalizationApproved(true);
  ConsentManager::SetConsent(true);
}

// The consent manager is touched only if consent was granted before; otherwise only the game's own
// approval is set to false.
void AppGateManager::OnGDPRPanelDisapproved() {
  Library::LogMessage(*this, "User disapproved through GDPR panel");
  SetGDPRPersonalizationApproved(false);
  // Ad partners read the stored consent string: one granted earlier must not outlive this refusal.
  if (ConsentManager::IsConsentGranted()) ConsentManager::SetConsent(false);
}

void AppGateManager::OnPrivacyPanelApproved() {
  Library::LogMessage(*this, "User approved through privacy panel");
  SetGDPRPersonalizationApproved(true);
}

}  // namespace Tessary::Components::Managers
