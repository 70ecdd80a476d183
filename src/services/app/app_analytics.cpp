#include "services/app/app_analytics.h"

#include <cmath>

#include "engine/time/time.h"
#include "foundation/app/app_run.h"
#include "foundation/app/app_version.h"
#include "foundation/core/text.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/app/app_manager_analytics.h"
#include "services/device/device_stand_in.h"
#include "services/remote_config/remote_config_helper.h"

namespace Kelvorin::SDK {
namespace {

using Tessary::Components::Managers::AppManagerAnalytics;

std::string VersionText(const std::optional<Version>& version) { return version ? version->ToString() : ""; }

}  // namespace

void AppAnalytics::SendLanguageLocalizationInit(std::string_view userLanguage, std::string_view defaultLanguage) {
  AppManagerAnalytics::AnalyticsEvent("DetectedLanguage", {{"langugae", userLanguage}});
  if (userLanguage != defaultLanguage) AppManagerAnalytics::AnalyticsEvent("DetectedNotEnglish");
}

void AppAnalytics::SendInitTimeout(bool isAdReady) {
  Platform::Log::Info(Format("INIT TIMEOUT >>>  cloud: {0} ~ remoteconfig: {1}", RemoteConfigHelper::IsInitialized,
                             RemoteConfigHelper::IsRemoteConfigReady));
  AppManagerAnalytics::AnalyticsEvent("InitTimeout", {{"cloud", RemoteConfigHelper::IsInitialized},
                                                      {"cloudremoteconfig", RemoteConfigHelper::IsRemoteConfigReady},
                                                      {"adready", isAdReady}});
}

void AppAnalytics::SendCrashLogInit(bool isAdReady) {
  KelvorinAnalytics::SendCrashLog(
      Format("[CLT/AppManager]:  InitApp ~ After inits ~ ads: {0} ~ cloud: {1} ~ remoteconfig: {2} ~ internet: {3}",
             isAdReady, RemoteConfigHelper::IsInitialized, RemoteConfigHelper::IsRemoteConfigReady,
             Services::DeviceStandIn::Instance().NetworkReachability()));
}

void AppAnalytics::SendAppInit() {
  AppManagerAnalytics::AnalyticsEvent("AppInit",
                                      {{"shareCount", KelvorinPrefs::Get<int>("ShareCount", 0)},
                                       {"shareExCount", KelvorinPrefs::Get<int>("ShareExCount", 0)},
                                       {"version", AppVersion::CurrentString()},
                                       {"startupTime", static_cast<float>(Engine::Time::RealTime())}},
                                      true);
}

void AppAnalytics::SendUserUpdated() {
  AppManagerAnalytics::AnalyticsEvent("AppUpdate", {{"first", VersionText(AppVersion::First())},
                                                    {"from", VersionText(AppVersion::Previous())},
                                                    {"to", AppVersion::CurrentString()}});
}

void AppAnalytics::SendRetention() {
  // Both readings UTC: the first run's time is stored as UTC.
  const double hours = std::floor((DateTime::UtcNow() - AppRun::FirstRunTime()).TotalHours());
  if (hours < 24 || hours >= 48 || KelvorinPrefs::Contains("RetentionD1Reported")) return;
  AppManagerAnalytics::AnalyticsEvent("RetentionD1");
  KelvorinPrefs::Set<int>("RetentionD1Reported", 1);
}

void AppAnalytics::CheckAndSendStickiness() {
  // Calendar days of the player's own zone, for the last day of use and for the first run alike.
  const DateTime last = GameUtils::GetPrefsDate("lastRetentionEvent", AppRun::FirstRunTime()).ToLocalTime().Date();
  const DateTime today = DateTime::Now().Date();
  if (today <= last) return;
  const int days = KelvorinPrefs::Get<int>("RetentionDaysEventCount", 0);
  const double sinceFirstRun = (today - AppRun::FirstRunTime().ToLocalTime().Date()).TotalDays();
  if (days == 1 && sinceFirstRun <= 4 && !KelvorinPrefs::Contains("StickinessEventSent")) {
    AppManagerAnalytics::AnalyticsEvent("Stickiness3of5");
    KelvorinPrefs::Set<int>("StickinessEventSent", 1);
    Platform::Log::Info("Stickiness3of5");
  }
  KelvorinPrefs::Set<int>("RetentionDaysEventCount", days + 1);
  GameUtils::SetPrefsDate("lastRetentionEvent", today);
}

void AppAnalytics::SendFirstRun() {
  const Services::DeviceStandIn& device = Services::DeviceStandIn::Instance();
  AppManagerAnalytics::AnalyticsEvent("FirstInit", {{"activeTier", device.TierName()},
                                                    {"shaderLevel", device.ShaderLevel()},
                                                    {"devModel", device.Model()},
                                                    {"graphicsDevName", device.GraphicsDeviceName()},
                                                    {"appVersion", AppVersion::CurrentString()}});
}

}  // namespace Kelvorin::SDK
