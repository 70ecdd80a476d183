/*
 * Handles the application's pause, resume and quit, frees unused assets, and passes push messages
 * and dynamic links on to the update dialog or the gift handler. Pause records the time and
 * whether an ad was playing, and Resume reads both back for its analytics event. On pause, resume
 * and quit the listeners run before the preferences are saved, so whatever they store goes into
 * that save. A link that comes too early waits in a routine until the game can show it.
 */
#include <algorithm>
#include <cmath>

#include "ads/ad_manager.h"
#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/time/time.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/app/app_manager.h"
#include "game/notifications/notif_helper.h"
#include "game/tessary_manager.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/clients/push_client.h"
#include "services/remote_config/remote_config_helper.h"
#include "social/gifts/gift_handler.h"
#include "ui/notifications/update_panel.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {

using Kelvorin::SDK::KelvorinAnalytics;
using Kelvorin::SDK::KelvorinPrefs;

namespace {

void Breadcrumb(std::string_view text) {
  KelvorinAnalytics::SendCrashLog(std::string("[CLT/AppManager]:  ") + std::string(text));
}

// Falls back to Off when there is no manager, so an event can be sent before the game is up or
// after it is gone.
std::string StateName() {
  const TessaryManager* manager = TessaryManager::Instance();
  return Engine::EnumName(manager ? manager->State() : GameState::Off);
}

// std::nearbyint follows the current rounding mode, by default halves to even: 2.5 gives "2" and
// 3.5 gives "4".
std::string Rounded(double seconds) { return std::to_string(static_cast<long long>(std::nearbyint(seconds))); }

// UTC keeps the stored moment independent of a time zone change between sessions. This sets the
// value alone; Pause and OnApplicationQuit save it afterwards.
void StoreSessionTime() { GameUtils::SetPrefsDate("lastSessionTime", Kelvorin::DateTime::UtcNow()); }

}  // namespace

void AppManager::OnApplicationPause(bool paused) {
  if (paused)
    Pause();
  else
    Resume();
  AppManagerAnalytics::OnApplicationPause(paused);
}

void AppManager::Pause() {
  Breadcrumb("OnApplicationPause ~ Started ~ pause");
  OnPause.Invoke();
  StoreSessionTime();
  AdManager* ads = AdManager::Instance();
  // Kept past the pause because Resume reports it as FromAd; without an ad manager it is false.
  inPauseForAd_ = ads && ads->IsPlayingAd();
  pauseTime_ = static_cast<float>(Engine::Time::RealTime());
  const NotifHelper* reminders = NotifHelper::Instance();
  AnalyticsEvent("Pause",
                 Services::AnalyticsData{{"IsPlayingAd", inPauseForAd_},
                                         {"NotificationsEnabled", reminders && reminders->NotificationsEnabled()},
                                         {"NotificationCount", reminders ? reminders->NotificationCount() : 0},
                                         {"state", StateName()},
                                         {"timer", Rounded(pauseTime_)}});
  KelvorinPrefs::Save();
  Breadcrumb("OnApplicationPause ~ Ended ~ pause");
}

void AppManager::Resume() {
  Breadcrumb("OnApplicationPause ~ Started ~ resume");
  Kelvorin::SDK::RemoteConfigHelper::Instance().StartRemoteConfigFetch();
  const double now = Engine::Time::RealTime();
  // Paused at 100.2 s and resumed at 130.9 s, the event carries timer 131 and timePaused 31,
  // rounded from 30.7.
  AnalyticsEvent("Resume", Services::AnalyticsData{{"FromAd", inPauseForAd_},
                                                   {"state", StateName()},
                                                   {"timer", Rounded(now)},
                                                   {"timePaused", Rounded(now - pauseTime_)}});
  OnResume.Invoke();
  KelvorinPrefs::Save();
  Breadcrumb("OnApplicationPause ~ Ended ~ resume");
}

void AppManager::OnApplicationQuit() {
  StoreSessionTime();
  OnPause.Invoke();
  KelvorinPrefs::Save();
  AppManagerAnalytics::OnApplicationQuit();
}

// Assets are shared by their holders and go with the last of them, so a disposed rock leaves nothing to unload; the
// cache keeps templates that the next rock of the same kind reuses.
void AppManager::Cleanup() {
  // The rock goes at the end of the frame and holds its meshes and textures until then.
  if (AppManager* app = Instance(); app && app->GetObject().ActiveInHierarchy()) {
    // The routine needs a live, active object to run on; without one the unload happens at once in
    // the other branch.
    app->StartRoutine(app->UnloadUnusedAfterFrame());
  } else {
    Engine::Assets::UnloadUnused();
  }
}

// Unloads first, then frees the idle render textures, and returns memory last so that this step
// also covers what the earlier two released.
Engine::Routine AppManager::UnloadUnusedAfterFrame() {
  co_await Engine::WaitForNextFrame{};
  const int dropped = Engine::Assets::UnloadUnused();
  // Render textures lent for a painting's off-screen work wait idle in the pool for the next painting.
  if (Engine::Application* application = Engine::Application::Current())
    application->GetGraphics().Temporaries().FreeIdle();
  Platform::ReturnFreeMemory();
  Platform::Log::Info("Unloaded " + std::to_string(dropped) + " unused assets");
}

void AppManager::ShowUpdateDialog(bool force) {
  // One flag serves every caller, so while it is set even a forced request returns here.
  if (UpdateVersionShown) return;
  if (UpdatePanel* panel = PlonketUI::UpdatePanel.Get()) panel->Show(force);
  UpdateVersionShown = true;
}

void AppManager::OnDynamicLinkReceived(const std::string& link) {
  Breadcrumb("OnDynamicLinkReceived");
  Platform::Log::Info("Received dynamic link " + link);
  if (CanShowLinks()) {
    HandleDynamicLink(link);
    return;
  }
  StartRoutine(DeliverWhenShowable(link));
}

// The immediate path and the waiting routine share this test, so a link is handled under the same
// conditions either way.
bool AppManager::CanShowLinks() {
  const TessaryManager* manager = TessaryManager::Instance();
  return IsReady() && manager && manager->State() != GameState::Off;
}

// Takes the link by value: the routine outlives the call that started it, and a reference could
// dangle by the time the wait ends.
Engine::Routine AppManager::DeliverWhenShowable(std::string link) {
  co_await Engine::WaitUntil{[] { return CanShowLinks(); }};
  HandleDynamicLink(link);
}

void AppManager::HandleDynamicLink(const std::string& link) {
  const auto query = link.find('?');
  // The search for the gift marker starts at the question mark, so "t=gift" in the path alone does
  // not count, and a link without a query is dropped.
  if (query == std::string::npos || link.find("t=gift", query) == std::string::npos) return;
  if (GiftHandler* gifts = GiftHandler::Instance()) gifts->ProcessReceivedGift(link);
}

void AppManager::OnPushMessageReceived(Services::PushClient& /*sender*/, const Services::PushMessage& message) {
  try {
    // The key's presence decides; its value is not read.
    const bool update = std::any_of(message.Data.begin(), message.Data.end(),
                                    [](const auto& entry) { return entry.first == "update"; });
    if (update) ShowUpdateDialog(false);
  } catch (const std::exception& error) {
    Platform::Log::Error(std::string("OnPushMessageReceived error: ") + error.what());
  }
}

void AppManager::LogException(const std::string& message, const std::exception* inner,
                              const Engine::Object* /*context*/) {
  try {
    // Without an inner exception the message stands alone; with one, "Load failed" and "no file"
    // become "Load failed: no file".
    const std::string text = inner ? message + ": " + inner->what() : message;
    Platform::Log::Error(text);
    KelvorinAnalytics::SendCrashLog("Exception: " + text);
  } catch (const std::exception& error) {
    Platform::Log::Error(std::string("Caught exception in [Tessary] LogException: ") + error.what());
  }
}

}  // namespace Tessary
