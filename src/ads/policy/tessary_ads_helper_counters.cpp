// The per-flow countdowns of the interstitial flows. A counter at 1 lets the flow's next ad through; every request
// made with changes counts it down, or restarts it from the flow's remote maximum, so that a remote maximum of 3
// shows an ad on every third request. The counters live in the stored settings and are re-armed at start, after each
// remote update and on every resume.
#include <exception>

#include "ads/ad_manager.h"
#include "ads/policy/tessary_ads_helper.h"
#include "foundation/core/text.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {
namespace {

using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

/// Hours since the last pause or quit; 0 when none is stored, or when the stored date cannot be read.
double HoursSinceLastSession() {
  const Kelvorin::DateTime now = Kelvorin::DateTime::UtcNow();
  try {
    return (now - GameUtils::GetPrefsDate("lastSessionTime", now)).TotalHours();
  } catch (const std::exception& error) {
    Platform::Log::Warning(std::string("lastSessionTime unreadable, counted as now: ") + error.what());
    return 0;
  }
}

}  // namespace

std::string TessaryAdsHelper::GetFlowKey(AdFlow flow, bool max, bool played) {
  std::string key = "Ad" + Engine::EnumName(flow) + "Counter";
  if (max) key += "Max";
  if (played) key += "Played";
  return key;
}

int TessaryAdsHelper::GetFlowMax(AdFlow flow, int defaultValue) {
  return RemoteConfigHelper::GetInt(GetFlowKey(flow, true, false), defaultValue);
}

int TessaryAdsHelper::GetCounter(AdFlow flow) { return KelvorinPrefs::Get<int>(GetFlowKey(flow, false, false), 0); }

void TessaryAdsHelper::SetCounter(AdFlow flow, int value) {
  KelvorinPrefs::Set<int>(GetFlowKey(flow, false, false), value);
}

bool TessaryAdsHelper::HasCounter(AdFlow flow) { return KelvorinPrefs::Contains(GetFlowKey(flow, false, false)); }

bool TessaryAdsHelper::GetPlayed(AdFlow flow) { return KelvorinPrefs::Get<int>(GetFlowKey(flow, false, true), 0) > 0; }

void TessaryAdsHelper::SetPlayed(AdFlow flow) { KelvorinPrefs::Set<int>(GetFlowKey(flow, false, true), 1); }

std::optional<int> TessaryAdsHelper::FlowCap(AdFlow flow) const {
  for (const auto& [entry, cap] : FlowToMaxDef)
    if (entry == flow) return cap;
  return std::nullopt;
}

std::string TessaryAdsHelper::RequestAdInterstitial(AdFlow flow, bool modifyCounters, IAdNetwork* readyNet) {
  if (AdManager::DEBUG_ADS_FORCE_SHOW || flow == AdFlow::UnlockElementInter) return "";
  const int counter = GetCounter(flow);
  // A counter at 1 with nothing to show keeps its chance for the next request.
  if (modifyCounters && !(counter == 1 && !readyNet)) {
    SetCounter(flow, counter >= 2 ? counter - 1 : GetFlowMax(flow, 0));
    SetPlayed(flow);
  }
  return counter == 1 ? "" : "counter_" + Engine::EnumName(flow);
}

void TessaryAdsHelper::InitializeAds(bool /*isNewUser*/) {
  _adBannerShowPlay = RemoteConfigHelper::GetBool("AdBannerShowPlay", true);
  const double hours = HoursSinceLastSession();
  const double resetHours = RemoteConfigHelper::GetFloat("AdBeforeAdResetHours", 1);
  const int beforeAd = RemoteConfigHelper::GetInt("AdBeforeAd", 1);
  for (const auto& [flow, cap] : FlowToMaxDef) {
    if (hours > resetHours || !GetPlayed(flow)) SetCounter(flow, beforeAd);
    const int flowCap = GetFlowMax(flow, cap);
    if (GetCounter(flow) > flowCap) SetCounter(flow, flowCap);
  }
}

void TessaryAdsHelper::UpdateRemoteSettingsParams(std::map<std::string, std::string>& eventParams) const {
  eventParams["AD_SHOW_PLAY_BANNER"] = Kelvorin::ToText(_adBannerShowPlay);
  for (const auto& [flow, cap] : FlowToMaxDef) {
    if (eventParams.size() > 8) break;
    eventParams[GetFlowKey(flow, false, false)] = std::to_string(GetFlowMax(flow, 0));
  }
}

}  // namespace Tessary
