// Loaded ads and paid impressions: their events, the revenue total and its target.

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ads/ad_manager.h"
#include "ads/application_ads_helper.h"
#include "engine/scene/enum_names.h"
#include "foundation/dispatch/main_thread_dispatcher.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {

using Kelvorin::DateTime;
using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

namespace {

constexpr std::string_view kTotalRevenueKey = "TTTAAARRR";
constexpr std::string_view kTargetReachedKey = "TargetReachedSent";

}  // namespace

void AdManager::NotifyAdLoaded(const AdData& data, const std::string& networkName, const std::string& mediatedName) {
  const Engine::Handle<AdManager> self(this);
  // The lambda runs later on the main thread, when the caller's references may have ended, so it
  // holds its own copies and a handle to the manager.
  Kelvorin::SDK::MainThreadDispatcher::RunOnMainThread([self, data, networkName, mediatedName] {
    if (self) self->StartRoutine(self->ReportAdLoaded(data, networkName, mediatedName));
  });
}

// The arguments are taken by value because the routine suspends below; references could dangle by
// the time the event is built.
Engine::Routine AdManager::ReportAdLoaded(AdData data, std::string networkName, std::string mediatedName) {
  // Measured before the wait, so the extra frame does not count as load time.
  const double loadSeconds = (DateTime::UtcNow() - data.initTime).TotalSeconds();
  co_await Engine::WaitForNextFrame{};
  SendEvent("AdLoaded", {{"type", Engine::EnumName(data.type)},
                         {"network", networkName},
                         {"mediated", mediatedName},
                         {"segment", Engine::EnumName(data.segment)},
                         {"loadTimeSeconds", Services::AnalyticsValue(loadSeconds).Text()}});
}

void AdManager::RegisterImpressionRevenue(const std::string& platform, const std::string& adSource,
                                          const std::string& adUnit, AdType adType, const std::string& currency,
                                          double revenue, IAdNetwork* net) {
  // Full-screen ads send their show event from `FinalizeAdShow`; a banner sends it here, once per
  // paid impression. `AdShowEvent` reads the network without a test, hence the check for null.
  if (adType == AdType::Banner && net) AdShowEvent(_bannerFlow, net);
  // An app-open ad goes out with the format "Interstitial", while "class" still says "AppOpen",
  // because `ClassOf` gets the unmapped kind.
  const std::string format = Engine::EnumName(GetTypeForAnalytics(adType));
  const Services::AnalyticsData data{
      {"ad_platform", platform}, {"ad_source", adSource}, {"ad_unit_name", adUnit},   {"ad_format", format},
      {"currency", currency},    {"value", revenue},      {"mtr", _isMature ? 1 : 0}, {"class", ClassOf(adType, net)}};
  SendEvent("ad_impression", data, false, static_cast<float>(revenue));
  SendEvent("custom_ad_impression", data, false, static_cast<float>(revenue));
  Helper->SendTrackingEvent("ad_revenue", revenue, currency, {{"ad_format", format}});

  std::string upper = currency;
  // `std::toupper` is undefined for negative values, so each character passes through `unsigned
  // char`.
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // The stored total is a plain sum without conversion, so only dollar amounts may enter it; "usd"
  // counts as well. Impressions in other currencies have sent their events above and stop here.
  if (upper != "USD") return;
  SetTotalAdRevenue(TotalAdRevenue() + static_cast<float>(revenue));
  if (TargetReachedSent()) return;
  // The default of -1 fails the test below, so without a configured target nothing is sent. The
  // negated condition also turns away a target that is not a number.
  const float target = RemoteConfigHelper::GetFloat("AdTargetTotal", -1);
  if (!(target >= 0 && target <= TotalAdRevenue())) return;
  const int hours = RemoteConfigHelper::GetInt("AdTargetHours", 1);
  // Whole hours are compared: with a limit of 1, an age of 1 h 59 min floors to 1 and still
  // qualifies, while 2 h 0 min does not.
  if (std::floor((DateTime::UtcNow() - Helper->FirstRunTime()).TotalHours()) > hours) return;
  SendEvent("ad_target", {{"targetTotal", target}, {"targetHours", hours}});
  Helper->SendTrackingEvent("ad_target", 0, "", {});
  // Set only after both events went out. A return above leaves the flag unset, so the next dollar
  // impression tests the target again.
  SetTargetReachedSent(true);
}

float AdManager::TotalAdRevenue() { return KelvorinPrefs::Get<float>(kTotalRevenueKey, 0.0F); }

void AdManager::SetTotalAdRevenue(float total) { KelvorinPrefs::Set(kTotalRevenueKey, total); }

bool AdManager::TargetReachedSent() { return KelvorinPrefs::Get<int>(kTargetReachedKey) > 0; }

void AdManager::SetTargetReachedSent(bool sent) { KelvorinPrefs::Set(kTargetReachedKey, sent ? 1 : 0); }

}  // namespace Tessary
