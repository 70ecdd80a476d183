// Whether an ad may be shown for a flow now, and on which network.

#include <cmath>

#include "ads/ad_manager.h"
#include "ads/ad_time.h"
#include "ads/application_ads_helper.h"
#include "engine/scene/enum_names.h"
#include "engine/time/time.h"
#include "foundation/core/date_time.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "foundation/prefs/prefs_utils.h"
#include "platform/log.h"
#include "services/device/device_stand_in.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {

using Kelvorin::DateTime;
using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

namespace {

// Holds the allowance's mark, not the moment of the last ad: RequestAdRewarded moves it one step
// forward for each ad it grants.
constexpr std::string_view kRewardedLastTimeKey = "AdRewardedLastTime";

}  // namespace

bool AdManager::IsAvailable(AdFlow flow, bool sendFailureAnalytics) {
  return isInitialized_ && GetNetworkIfAvailable(flow, false, sendFailureAnalytics) != nullptr;
}

bool AdManager::IsStandardAdLoaded(AdType type) {
  return isInitialized_ && _networkStandard && _networkStandard->IsReady(type);
}

bool AdManager::IsInternetReachable() const {
  return !DEBUG_ADS_NO_INTERNET && Services::DeviceStandIn::Instance().NetworkReachability() != "NotReachable";
}

bool AdManager::IsExperiment(AdType type) const {
  return RemoteConfigHelper::GetInt(std::string("AdExperiment") + Engine::EnumName(type), 0) > 0;
}

// Checks run from the policy's own reasons through the limits to the connection, and the first
// reason found is returned. performChanges only reaches the policy.
std::string AdManager::GetAdNotAllowedReason(AdFlow flow, bool performChanges) {
  if (DEBUG_ADS_FORCE_SHOW) return "";
  if (std::string reason = Helper->GetAdNotAllowedReason(flow, performChanges); !reason.empty()) return reason;

  const AdType type = Helper->GetAdType(flow);
  const std::optional<AdFlow> alternative = Helper->GetCrossPromoAlternativeFlow(type);
  // Worked out here but returned last, so a limit hides a missing connection. Callers compare this
  // exact text: it can lead to the cross-promotion fallback, and it lets a banner request stand.
  std::string internet = (alternative && *alternative == flow) || IsInternetReachable() ? "" : "no_internet";
  if (type == AdType::Rewarded || type == AdType::Banner) return internet;
  if (type == AdType::AppOpen && isPlayingAd_) return "playing_ad";

  const bool crossPromo = Helper->IsFlowCrossPromo(flow);
  const DateTime now = DateTime::UtcNow();
  if (crossPromo && type == AdType::Interstitial) {
    const std::string kind = Engine::EnumName(type);
    const float delay = RemoteConfigHelper::GetFloat("CrossPromo" + kind + "MinutesDelay", 0);
    // The 0.02 minutes end the wait 1.2 seconds early: a delay of 5 refuses up to and including
    // 4.98 minutes after the start.
    if (now <= AdTime::AddMinutes(Helper->GetCrossPromoReleventStartTime(), delay - 0.02))
      return kind + "_CrossPromo_delay";
    const int dailyLimit = RemoteConfigHelper::GetInt("CrossPromo" + kind + "DailyLimit", -1);
    if (dailyLimit >= 0) {
      const std::string dateKey = "last" + kind + "CrossPromoDate";
      const std::string counterKey = "D" + kind + "CrossPromoCounter";
      // The first question on a new UTC day clears the counter, even one asked without changes.
      // With a limit of 3, a count of 3 refuses until that date changes.
      if (GameUtils::GetPrefsDate(dateKey, DateTime()) < now.Date()) {
        GameUtils::SetPrefsDate(dateKey, now.Date());
        KelvorinPrefs::Set(counterKey, 0);
      }
      if (KelvorinPrefs::Get<int>(counterKey) >= dailyLimit) return kind + "_CrossPromo_daily_limit";
    }
  }
  if (crossPromo) return internet;

  // App-open ads skip only this first gap; other kinds must clear all three, so the latest wins.
  // With gaps of 50 and 25 seconds, a last start at 0 and a last end at 40, the start gap ends at
  // 50 but the ad waits until 65.
  if (type != AdType::AppOpen && AdTime::MinutesBetween(_lastAdTime, now) < StartGapMinutes())
    return "limit_interstitial";
  if (AdTime::MinutesBetween(_lastAdEndTime, now) < EndGapMinutes()) return "limit_interstitial_end";
  if (AdTime::MinutesBetween(_lastAdAppOpenEndTime, now) < AppOpenEndGapMinutes()) return "limit_appopen_end";
  return internet;
}

IAdNetwork* AdManager::GetNetworkIfAvailable(AdFlow flow, bool performChanges, bool sendFailureEvents) {
  const std::string reason = GetAdNotAllowedReason(flow, performChanges);
  // An empty reason with no network means nothing is ready, a non-empty one means refused;
  // ValidateReadyNet treats the two differently.
  IAdNetwork* readyNet = reason.empty() ? GetReadyNetworkByFlow(flow) : nullptr;
  return ValidateReadyNet(flow, readyNet, reason, performChanges, sendFailureEvents);
}

IAdNetwork* AdManager::GetReadyNetworkByFlow(AdFlow flow) {
  const AdType type = Helper->GetAdType(flow);
  if (type == AdType::Banner) return GetBannerNet(true);
  IAdNetwork* network = nullptr;
  // The classes are tried in this order, so a flow that belongs to two takes the first.
  if (Helper->IsFlowSecondary(flow)) {
    network = _networkSecondary.get();
  } else if (Helper->IsFlowRequestCrossPromo(flow)) {
    return _networkRequestCross.get();
  } else if (Helper->IsFlowCrossPromo(flow)) {
    network = _networkCross.get();
  } else {
    network = _networkStandard.get();
  }
  return network && network->IsReady(type) ? network : nullptr;
}

IAdNetwork* AdManager::ValidateReadyNet(AdFlow flow, IAdNetwork* readyNet, const std::string& notAllowedReason,
                                        bool performChanges, bool sendFailureEvents) {
  const AdType type = Helper->GetAdType(flow);
  const std::string placement = Engine::EnumName(GetTypeForAnalytics(type));
  const std::string flowName = Engine::EnumName(flow);
  if (!readyNet && notAllowedReason.empty() && sendFailureEvents)
    SendEvent("AdNotReady", {{"placement", placement}, {"flow", flowName}});

  // Always asked, also for a refused flow: the policy's counters advance on every request made with changes.
  const std::string requestReason = RequestAdByFlowAndType(flow, performChanges, readyNet);

  if (const std::optional<AdFlow> alternative = Helper->GetCrossPromoAlternativeFlow(type);
      alternative && requestReason.empty() && !readyNet && !Helper->IsFlowCrossPromo(flow) &&
      ((type == AdType::Interstitial && !Helper->IsFlowSecondary(flow)) || type == AdType::Banner)) {
    const int mode =
        RemoteConfigHelper::GetInt(type == AdType::Banner ? "CrossPromoBannerBackupMode" : "CrossPromoBackupMode", 1);
    // Mode 1, the default, falls back only without a connection; mode 2 also when the ad is
    // allowed but none is ready. Flows already in cross-promotion are excluded above, which keeps
    // the fallback from feeding itself.
    if ((mode > 0 && notAllowedReason == "no_internet") || (mode > 1 && notAllowedReason.empty())) {
      if (type == AdType::Banner)
        return _networkCross && _networkCross->IsReady(AdType::Banner) ? _networkCross.get() : nullptr;
      return GetNetworkIfAvailable(*alternative, performChanges, sendFailureEvents);
    }
  }

  const std::string& reason = notAllowedReason.empty() ? requestReason : notAllowedReason;
  // The policy answers with the same flow when there is no backup. Its mapping must not lead in a
  // circle, because each backup re-enters this decision with no limit on depth.
  if (!reason.empty()) {
    // The backup flow is decided from the start, with its own events; the first flow reports no refusal.
    if (const AdFlow backup = Helper->GetBackupFlow(flow, reason); backup != flow)
      return GetNetworkIfAvailable(backup, performChanges, sendFailureEvents);
    readyNet = nullptr;
    if (sendFailureEvents)
      SendEvent("AdNotAllowed", {{"placement", placement}, {"flow", flowName}, {"reason", reason}});
  }
  return readyNet;
}

std::string AdManager::RequestAdByFlowAndType(AdFlow flow, bool performChanges, IAdNetwork* readyNet) {
  std::string reason = Helper->RequestAdByFlow(flow, performChanges, readyNet);
  // Asked last, so an ad the policy refuses uses up none of the rewarded allowance.
  if (reason.empty() && Helper->GetAdType(flow) == AdType::Rewarded) return RequestAdRewarded(performChanges, readyNet);
  return reason;
}

std::string AdManager::RequestAdRewarded(bool modifyCounters, IAdNetwork* readyNet) {
  // Without a ready network no ad can follow, so nothing is spent and no limit is reported.
  if (!readyNet || DEBUG_ADS_FORCE_SHOW) return "";
  if (Engine::Time::GameTime() < _nextAllowedRewardedTime) return "limit_rewarded";

  const DateTime now = DateTime::UtcNow();
  const DateTime periodStart = AdTime::AddMinutes(now, -AdRewardedPeriodMinutes);
  DateTime last = periodStart;
  if (KelvorinPrefs::Contains(kRewardedLastTimeKey)) {
    try {
      last = Kelvorin::SDK::Utilities::PrefsUtils::GetDateTime(kRewardedLastTimeKey);
    } catch (const Engine::Failure& failure) {
      // A damaged stored time is judged as a full allowance, as if none were stored.
      Platform::Log::Error(std::string("Unreadable ") + std::string(kRewardedLastTimeKey) + ": " + failure.what());
    }
  }
  // A stored time in the future, as after the clock is set back, counts as a full allowance
  // instead of locking rewarded ads until then.
  if (last > now) {
    Platform::Log::Error("Time travel detected: lastRewarded = " + last.ToString() + " > now = " + now.ToString());
    last = periodStart;
  }
  // Idle time earns at most one period's worth: with the defaults, two hours away give no more ads
  // than 20 minutes.
  if (last < periodStart) last = periodStart;

  // With one ad per period the step is the whole period, which the time since a full allowance's start never
  // exceeds: a full allowance always lends one.
  const double step = static_cast<double>(AdRewardedPeriodMinutes) / AdRewardedPerPeriod;
  const bool full = last <= periodStart;
  // With 20 ads per 20 minutes the step is 1 minute. A mark 1.5 minutes old passes and moves to
  // 0.5 minutes ago, so the next request is refused until more than 30 seconds have gone by.
  if (full || AdTime::MinutesBetween(last, now) > step) {
    if (modifyCounters)
      Kelvorin::SDK::Utilities::PrefsUtils::SetDateTime(kRewardedLastTimeKey, AdTime::AddMinutes(last, step));
    return "";
  }
  return "limit_rewarded";
}

}  // namespace Tessary
