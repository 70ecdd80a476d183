#include <cmath>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "foundation/app/app_run.h"
#include "foundation/hooks/device_services.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"
#include "services/app/app_manager_analytics.h"
#include "services/clients/analytics_client.h"
#include "services/clients/social_client.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "services/tracking/tracking_manager.h"

namespace Tessary::Components::Managers {
namespace {

using Kelvorin::SDK::KelvorinPrefs;

constexpr int Milestones[] = {5, 10, 20, 50, 100};
constexpr int TooManyParameters = 11;

void CheckValues(const Services::AnalyticsData& data) {
  for (const auto& [key, value] : data) {
    if (value.IsNull()) throw Engine::FormatError("null analytics value for key '" + key + "'");
    if (!value.IsSupported())
      throw Engine::NotSupportedError("Unsupported analytics data type for key '" + key +
                                      "': " + std::string(value.TypeName()));
  }
}

struct ServiceParameter {
  Services::AnalyticsParameter operator()(const std::string& value) const { return {name, value}; }
  Services::AnalyticsParameter operator()(float value) const { return {name, Services::WidenFloat(value)}; }
  Services::AnalyticsParameter operator()(double value) const { return {name, value}; }
  Services::AnalyticsParameter operator()(bool value) const { return {name, std::int64_t{value ? 1 : 0}}; }
  Services::AnalyticsParameter operator()(int value) const { return {name, std::int64_t{value}}; }
  Services::AnalyticsParameter operator()(auto) const {
    throw Engine::NotSupportedError("Unsupported analytics data type for key '" + name + "'");
  }
  const std::string& name;
};

void SendToService(std::string_view name, const Services::AnalyticsData& data) {
  if (!Kelvorin::SDK::RemoteConfigHelper::IsInitialized || Kelvorin::EditorMode::IsInsideEditor()) return;
  try {
    std::vector<Services::AnalyticsParameter> parameters;
    parameters.reserve(data.Size());
    for (const auto& [key, value] : data) parameters.push_back(std::visit(ServiceParameter{key}, value.Get()));
    Services::ServiceHub::Current().Analytics().LogEvent(name, parameters);
  } catch (const std::exception& error) {
    Platform::Log::Warning(fmt::format("Unable to send Cloud analytics event for '{}': {}", name, error.what()));
  }
}

void SendToSocial(std::string_view name, const Services::AnalyticsData& data, std::optional<float> valueToSum) {
  Services::SocialClient& social = Services::ServiceHub::Current().Social();
  if (!social.IsInitialized() || !AppManagerAnalytics::IsSocialEvent(name)) return;
  try {
    social.LogAppEvent(name, valueToSum, data);
  } catch (const Engine::NullError&) {
    Platform::Log::Warning(fmt::format("Unable to send social analytics event for '{}'", name));
  }
}

}  // namespace

AppManagerAnalytics::AnalyticsResult AppManagerAnalytics::AnalyticsEvent(std::string_view name, AnalyticsData eventData,
                                                                         bool sendCountEvent,
                                                                         std::optional<float> valueToSum) {
  return AnalyticsEvent(name, &eventData, sendCountEvent, valueToSum);
}

AppManagerAnalytics::AnalyticsResult AppManagerAnalytics::AnalyticsEvent(std::string_view name,
                                                                         AnalyticsData* eventData, bool sendCountEvent,
                                                                         std::optional<float> valueToSum) {
  if (name.empty()) {
    Platform::Log::Error("No event name");
    return AnalyticsResult::NotInitialized;
  }
  AnalyticsData own;
  AnalyticsData& data = eventData ? *eventData : own;
  CheckValues(data);

  const int count = GetEventCount(name) + 1;
  int days = -1;
  if (IsReady())
    days = static_cast<int>(std::floor(static_cast<float>(Kelvorin::SDK::AppRun::TimeSinceFirstRun().TotalDays())));

  if (sendCountEvent && std::ranges::find(Milestones, count) != std::end(Milestones))
    AnalyticsEvent(fmt::format("{}{}", name, count), &data, false, std::nullopt);
  CheckSpecialEvent(name, data, count, days);
  CheckSpecialEvent(name, data, -1, days);
  SetEventCount(name, count);

  std::vector<std::string> added{"EventTotal"};
  data.Add("EventTotal", count);
  if (days >= 0) {
    data.Add("Days", days);
    added.push_back("Days");
  }
  if (data.Size() >= TooManyParameters)
    Platform::Log::Warning(fmt::format("Event with too many parameters: {} ({})", name, data.Size()));

  for (const auto& [slot, key] : TestGroupKeys()) {
    const std::string group = KelvorinPrefs::Get<std::string>(key, std::string());
    if (group.empty()) continue;
    const std::string parameter = fmt::format("TEST_GROUP_{}", slot);
    if (data.Contains(parameter)) {
      Platform::Log::Error("Test key already exists: " + parameter);
      continue;
    }
    std::string value;
    if (TestEvents().contains(name)) {
      value = group;
    } else {
      for (const auto& [variant, customKey] : TestGroupCustomKeys(slot))
        if (KelvorinPrefs::Get<std::string>(customKey, std::string()) == name) {
          value = fmt::format("{}_c{}", group, variant);
          break;
        }
      if (value.empty()) continue;
    }
    data.Add(parameter, value);
    added.push_back(parameter);
  }

  SendToService(name, data);
  Kelvorin::SDK::Tracking::TrackingManager::TrackEvent(name, "", 0, "", nullptr);
  SendToSocial(name, data, valueToSum);
  Platform::Log::Info("Sent an Analytics Event: " + std::string(name) + " - " + AnalyticsDictToStr(&data));

  for (const std::string& key : added) data.Remove(key);
  return AnalyticsResult::Ok;
}

int AppManagerAnalytics::GetEventCount(std::string_view name) {
  return KelvorinPrefs::Get<int>(GetEventCountKey(name));
}

void AppManagerAnalytics::SetEventCount(std::string_view name, int count) {
  KelvorinPrefs::Set<int>(GetEventCountKey(name), count);
}

std::string AppManagerAnalytics::GetEventCountKey(std::string_view name) { return "ACTR-" + std::string(name); }

void AppManagerAnalytics::SetAnalyticsScreen(std::string_view screenName, std::string_view screenClass) {
  if (Kelvorin::SDK::RemoteConfigHelper::IsInitialized) {
    try {
      AnalyticsData data{{std::string(Services::AnalyticsClient::ParameterScreenName), screenName},
                         {std::string(Services::AnalyticsClient::ParameterScreenClass), screenClass}};
      AnalyticsEvent(Services::AnalyticsClient::EventScreenView, &data, false, std::nullopt);
    } catch (const std::exception& error) {
      Platform::Log::Warning(
          fmt::format("Unable to set Cloud analytics screen :{} / {}: {}", screenName, screenClass, error.what()));
    }
  }
  Platform::Log::Info(fmt::format("SetAnalyticsScreen: {} / {}", screenName, screenClass));
}

void AppManagerAnalytics::CheckSpecialEvent(std::string_view name, AnalyticsData& eventData, int ctr, int days) {
  const auto& rows = SpecialEventsDict();
  const auto found = rows.find({std::string(name), ctr});
  if (found == rows.end()) return;
  // A copy: a derived event's own sends may look the table up again.
  const std::vector<SpecialEventData> matching = found->second;
  for (const SpecialEventData& row : matching)
    if (row.IsValid(name, ctr, days)) AnalyticsEvent(row.eventName, &eventData, false, std::nullopt);
}

std::string AppManagerAnalytics::AnalyticsDictToStr(const AnalyticsData* eventData) {
  return eventData ? Services::ToStringLine(*eventData) : "";
}

const std::set<std::string, std::less<>>& AppManagerAnalytics::TestEvents() {
  static const std::set<std::string, std::less<>> names = {
      "ABTestStart", "CreateDone", "QuestLevelDone", "AdShowInterstitial",  "AdShowRewarded",
      "GachaOpen",   "AppInit",    "ShareGift",      "custom_ad_impression"};
  return names;
}

const std::set<std::string, std::less<>>& AppManagerAnalytics::SocialEvents() {
  static const std::set<std::string, std::less<>> names = {"custom_ad_impression", "ad_target"};
  return names;
}

const std::vector<SpecialEventData>& AppManagerAnalytics::SpecialEvents() {
  static const std::vector<SpecialEventData> rows = {
      {"AdShowInterstitial", 5, 0, "AdShowInterstitial5d0"},   {"AdShowInterstitial", 5, 1, "AdShowInterstitial5d1"},
      {"AdShowInterstitial", 10, 0, "AdShowInterstitial10d0"}, {"AdShowInterstitial", 10, 1, "AdShowInterstitial10d1"},
      {"AdShowInterstitial", 20, 0, "AdShowInterstitial20d0"}, {"AdShowInterstitial", 20, 1, "AdShowInterstitial20d1"},
      {"AdShowRewarded", 5, 0, "AdShowRewarded5d0"},           {"AdShowRewarded", 10, 0, "AdShowRewarded10d0"},
      {"AdShowInterstitial", -1, 0, "AdShowInterstitialXd0"},  {"AdShowInterstitial", 1, 0, "AdShowInterstitial01d0"},
  };
  return rows;
}

const std::map<std::pair<std::string, int>, std::vector<SpecialEventData>>& AppManagerAnalytics::SpecialEventsDict() {
  static const auto dictionary = [] {
    std::map<std::pair<std::string, int>, std::vector<SpecialEventData>> made;
    for (const SpecialEventData& row : SpecialEvents()) made[row.GetKey()].push_back(row);
    return made;
  }();
  return dictionary;
}

}  // namespace Tessary::Components::Managers
