/*
 * Decides whether the gate appears, stores the approval and asks for the permissions of the
 * gate-close stage. `ShowIfNeeded` ends either with that request at once or with the panel shown;
 * in the second case `Approve` makes the request later. The two meet in the stored "GateApproved"
 * entry, whose presence alone counts as approval, whatever date it holds.
 */
#include "services/gate/legacy/gate_panel.h"

#include "engine/scene/object.h"
#include "foundation/app/app_run.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/app/app_manager_analytics.h"
#include "services/links/ad_manager_link.h"
#include "services/links/debug_tools_link.h"
#include "services/remote_config/remote_config_helper.h"

namespace {

using Kelvorin::SDK::KelvorinPrefs;
using Tessary::Components::Managers::AppManagerAnalytics;

void RequestGateClosePermissions() {
  Services::AdManagerLink::Current().NotificationProvider().AskPermissionsForStage(Services::RequestStage::GateClose);
}

}  // namespace

void GatePanel::Describe(Engine::Fields<GatePanel>& fields) {
  fields.Property<bool>("IsActive", &GatePanel::IsActive, &GatePanel::SetIsActive)
      .Operation("Approve", &GatePanel::Approve)
      .Operation("ShowIfNeeded", &GatePanel::ShowIfNeeded);
}

bool GatePanel::IsApprovedByUser() { return KelvorinPrefs::Contains(GateApprovedKey); }

void GatePanel::ShowIfNeeded() {
  _canClick = false;
  if (DebugGatePanel > 0) Services::DebugToolsLink::Current().ShowDevAlert("DEBUG_GATE_PANEL");
  SetIsActive(false);
  if (Kelvorin::SDK::RemoteConfigHelper::IsRemoteConfigReady)
    AppManagerAnalytics::AnalyticsEvent("GatePanelInit", Services::AnalyticsData{});
  // Checked before the mode, so a stored approval keeps the panel hidden even when
  // `DebugGatePanel` is set.
  if (IsApprovedByUser()) return RequestGateClosePermissions();
  int mode = DebugGatePanel;
  // 0 means no developer's choice. With `DebugGatePanel` 0 and no remote value the mode is 2 and
  // the panel shows; a remote 0 skips it.
  if (mode == 0) mode = Kelvorin::SDK::RemoteConfigHelper::GetInt("ShowGatePanel", 2);
  if (mode == 0) return RequestGateClosePermissions();
  SetIsActive(true);
  AppManagerAnalytics::AnalyticsEvent("GatePanelShow",
                                      {{"IsFirstRun", Kelvorin::SDK::AppRun::IsFirstRun()}, {"Mode", mode}});
  _canClick = true;
}

void GatePanel::Approve() {
  // Stored and saved first, so a run that ends right after this still finds the approval next
  // time.
  SetApprovedByUser();
  SetIsActive(false);
  RequestGateClosePermissions();
  AppManagerAnalytics::AnalyticsEvent("GatePanelApprove", {{"IsFirstRun", Kelvorin::SDK::AppRun::IsFirstRun()}});
}

void GatePanel::SetApprovedByUser() {
  GameUtils::SetPrefsDate(GateApprovedKey, Kelvorin::DateTime::UtcNow());
  KelvorinPrefs::Save();
}
