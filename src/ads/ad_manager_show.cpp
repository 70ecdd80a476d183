// Starting a full-screen ad, its outcome and its events.

#include <cmath>
#include <memory>

#include "ads/ad_manager.h"
#include "ads/ad_time.h"
#include "ads/application_ads_helper.h"
#include "ads/cross_promotion/cross_promo_campaigns.h"
#include "ads/cross_promotion/cross_promo_carousel.h"
#include "engine/core/failure.h"
#include "engine/scene/enum_names.h"
#include "engine/time/time.h"
#include "platform/log.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {

using Kelvorin::DateTime;
using Kelvorin::SDK::RemoteConfigHelper;

namespace {

/// The mediated network as the events report it: empty when not known.
std::string MediatedOf(IAdNetwork* net, AdType type) {
  if (!net) return "";
  std::string mediated = net->GetMediatedNetwork(type);
  // "Unknown" is the networks' own word for no answer; the events carry an empty string for it, as
  // they do for a null network.
  return mediated == "Unknown" ? "" : mediated;
}

// Casting NaN or an infinity to `int` is undefined, so those give 0.
int RoundedSeconds(double seconds) { return std::isfinite(seconds) ? static_cast<int>(std::nearbyint(seconds)) : 0; }

}  // namespace

// True means a show was started. On false no callback has run, so the caller must carry on by
// itself. For a banner flow the three callbacks are dropped and the result is that of
// `TryShowBannerAd`.
bool AdManager::ShowIfAvailable(AdFlow flow, Action onComplete, Action onError, Action onSkip) {
  if (!isInitialized_) return false;
  if (Helper->GetAdType(flow) == AdType::Banner) return TryShowBannerAd(flow);
  IAdNetwork* network = GetNetworkIfAvailable(flow, true, true);
  if (!network) return false;
  FinalizeAdShow(flow, network, std::move(onComplete), std::move(onError), std::move(onSkip));
  return true;
}

// The playing flag, the graphics and the busy action are set before `Show`, because a network may
// deliver the outcome inside that call and `HandleAdResult` undoes all three. Set afterwards, they
// would stay on with no ad playing.
void AdManager::FinalizeAdShow(AdFlow flow, IAdNetwork* adNetwork, Action onComplete, Action onError, Action onSkip) {
  const AdType type = Helper->GetAdType(flow);
  isPlayingAd_ = true;
  Helper->SendToCrashAnalyticsLog(std::string("[CLT/AdManager]: About to show ad ~ ") + Engine::EnumName(flow));
  Helper->DisableHeavyGraphics();

  const double showStart = Engine::Time::RealTime();
  const Engine::Handle<AdManager> self(this);
  Helper->SetBusyPanelButtonAction([self, flow, adNetwork, showStart] {
    if (self) self->HandleBusyTapEvent(flow, adNetwork, showStart);
  });
  // Read while the game's track is still current; the fade at the end silences it, and
  // `HandleAdResult` needs this id to bring it back.
  const std::string musicTrackId = Helper->CurrentMusicTrackId();

  // One outcome per show: a close that a network reports after a forced finish completes nothing twice.
  auto outcomeArrived = std::make_shared<bool>(false);
  adNetwork->Show(
      type,
      [self, flow, adNetwork, onComplete = std::move(onComplete), onError = std::move(onError),
       onSkip = std::move(onSkip), musicTrackId, outcomeArrived](AdResult result) {
        // The flag is raised before the result is handled, so an outcome reported again from
        // within a callback is dropped too. If the manager is gone, none of the caller's callbacks
        // run.
        if (*outcomeArrived) return;
        *outcomeArrived = true;
        if (self) self->HandleAdResult(flow, result, adNetwork, onComplete, onError, onSkip, musicTrackId);
      },
      [self, adNetwork, type, flow] {
        if (self) self->HandleAdClick(adNetwork, type, flow);
      });
  AdShowEvent(flow, adNetwork);

  if (!Helper->IsFlowCrossPromo(flow) && type != AdType::AppOpen) {
    // The delta shifts the recorded time so that one fixed gap can serve several delays. With a
    // gap of 3 minutes and a rewarded delay of 60 s, the delta is 1 - 3 = -2: the time recorded is
    // two minutes ago, and three minutes from there is one minute from now.
    const DateTime later = AdTime::AddMinutes(DateTime::UtcNow(), CalculateDelayDelta(type, flow));
    // The time moves forward only, so a negative delta cannot undo a later time left by an earlier
    // ad.
    if (later > _lastAdTime) _lastAdTime = later;
  }
  // An ad that failed inside `Show` has already given the music back; only one still playing silences it.
  if (!*outcomeArrived) Helper->FadeMusicTrack("");
}

// The remote delays are in seconds and the result is in minutes, relative to `_adDelayMinutes`.
// The rewarded test comes first, so a secondary flow that acts as rewarded gets the rewarded
// delay. Other flows get 0, which records the present moment.
float AdManager::CalculateDelayDelta(AdType type, AdFlow flow) {
  if (type == AdType::Rewarded || Helper->IsActingAsRewarded(flow))
    return RemoteConfigHelper::GetFloat("AdDelayByRewarded", AdDelayByRewarded) / 60 - _adDelayMinutes;
  if (Helper->IsFlowSecondary(flow))
    return RemoteConfigHelper::GetFloat("AdDelayBySecondary", AdDelayBySecondary) / 60 - _adDelayMinutes;
  return 0;
}

// The playing state, music, graphics and end times are settled before the caller's callback runs,
// so a callback that starts another ad finds the manager idle and the times up to date.
void AdManager::HandleAdResult(AdFlow flow, AdResult result, IAdNetwork* net, const Action& onComplete,
                               const Action& onError, const Action& onSkip, const std::string& musicTrackId) {
  const AdType type = Helper->GetAdType(flow);
  isPlayingAd_ = false;
  Helper->FadeMusicTrack(musicTrackId);
  Helper->SetBusyPanelButtonAction({});
  if (type != AdType::Banner) Helper->EnableHeavyGraphics();

  const bool secondary = Helper->IsFlowSecondary(flow);
  // The same shift as in `CalculateDelayDelta`, here against the gap counted from an ad's end. A
  // delta of 0 records the moment of closing.
  const float delta = type == AdType::Rewarded || (secondary && type != AdType::AppOpen)
                          ? RemoteConfigHelper::GetFloat("AdDelayFromEndByRewarded", AdDelayFromEndByRewarded) / 60 -
                                _adDelayFromEndMinutes
                          : 0;
  const bool crossPromo = Helper->IsFlowCrossPromo(flow);
  if (!crossPromo) {
    const DateTime later = AdTime::AddMinutes(DateTime::UtcNow(), delta);
    // App-open ads keep an end time of their own, so closing one does not move the end time of the
    // other kinds. The reference picks which of the two is updated.
    DateTime& end = type == AdType::AppOpen ? _lastAdAppOpenEndTime : _lastAdEndTime;
    if (later > end) end = later;
  }
  AdDoneEvent(flow, net, result);
  if (const Action* callback = SelectResultEvent(result, onComplete, onError, onSkip)) (*callback)();
  // A failure of any full-screen kind, not just a rewarded one, moves this time to ten seconds of
  // game time from now.
  if (result == AdResult::Failed) _nextAllowedRewardedTime = Engine::Time::GameTime() + 10;
  Helper->PostAdHandler(type, IsSecondaryNetwork(net), crossPromo, result);
}

// Failed and skipped ads fall back to `onComplete` when their own callback is empty: `Skipped`
// without `onSkip` runs `onComplete`. Null comes back when the chosen callback is empty. The
// pointer refers to the caller's arguments and must not outlive them.
const AdManager::Action* AdManager::SelectResultEvent(AdResult result, const Action& onComplete, const Action& onError,
                                                      const Action& onSkip) {
  const Action* chosen = &onComplete;
  if (result == AdResult::Failed && onError) chosen = &onError;
  if (result == AdResult::Skipped && onSkip) chosen = &onSkip;
  return *chosen ? chosen : nullptr;
}

void AdManager::HandleBusyTapEvent(AdFlow flow, IAdNetwork* net, double adPlayTime) {
  // A tap that arrives after the outcome has nothing left to release.
  if (!isPlayingAd_) return;
  // Cleared before the event goes out, so one show reports a single busy tap.
  Helper->SetBusyPanelButtonAction({});
  const AdType type = Helper->GetAdType(flow);
  const double now = Engine::Time::RealTime();
  SendEvent("AdBusyTap", {{"placement", Engine::EnumName(type)},
                          {"flow", Engine::EnumName(flow)},
                          {"network", net->GetName()},
                          {"segment", Engine::EnumName(net->GetSegment(type))},
                          {"mediated", MediatedOf(net, type)},
                          {"secondsSinceAdPlay", RoundedSeconds(now - adPlayTime)},
                          {"secondsSinceResume", RoundedSeconds(now - _lastResumeTime)}});
  if (RemoteConfigHelper::GetBool("AdBusyRelease", true)) {
    // The forced finish arrives through the `Show` callback as `Finished`, so the caller's
    // `onComplete` runs as for a watched ad. A close that the network reports later is stopped by
    // `outcomeArrived`.
    net->ForceAdFinish(type);
    // Puts the game back to normal speed if the scale was changed while the ad was up.
    Engine::Time::SetTimeScale(1);
  }
}

void AdManager::HandleAdClick(IAdNetwork* net, AdType type, AdFlow flow) {
  // Only the reported name is mapped; the network is asked with the real kind, since it keeps its
  // state per kind.
  const AdType reported = GetTypeForAnalytics(type);
  SendEvent(std::string("AdClick") + Engine::EnumName(reported),
            {{"flow", Engine::EnumName(flow)},
             {"network", net ? net->GetName() : "None"},
             {"segment", net ? Engine::EnumName(net->GetSegment(type)) : ""},
             {"mediated", MediatedOf(net, type)}});
}

std::string AdManager::ClassOf(AdType type, IAdNetwork* net) const {
  if (type == AdType::AppOpen) return "AppOpen";
  return IsSecondaryNetwork(net) ? "Secondary" : "Primary";
}

// `net` must not be null: its name and segment are read without a test. `ClassOf` also gets the
// real kind, so app-open ads remain distinguishable although the event name says "Interstitial".
void AdManager::AdShowEvent(AdFlow flow, IAdNetwork* net) {
  const AdType type = Helper->GetAdType(flow);
  const std::string kind = Engine::EnumName(GetTypeForAnalytics(type));
  const bool secondary = IsSecondaryNetwork(net);
  const bool countEvent = type != AdType::Banner;
  Services::AnalyticsData data{{"flow", Engine::EnumName(flow)},
                               {"network", net->GetName()},
                               {"segment", Engine::EnumName(net->GetSegment(type))},
                               {"secondary", secondary ? 1 : 0},
                               {"mediated", MediatedOf(net, type)},
                               {"mtr", _isMature ? 1 : 0},
                               {"class", ClassOf(type, net)}};
  const bool cross = net && net == _networkCross.get();
  if (cross) {
    data.Set("App", Engine::EnumName(CrossPromoCampaigns::Instance().CurrentCampaign));
    data.Set("AdFormat", CrossPromoCarousel::IsLastVideo() ? "Video" : "Image");
  }
  SendEvent((cross ? "CrossAdShow" : "AdShow") + kind, data, countEvent);
  // A secondary network sends a second event, for example "AdShowRewarded" and then
  // "AdShowRewardedSecondary". The field is removed because the name already says it.
  if (secondary) {
    data.Remove("secondary");
    SendEvent("AdShow" + kind + "Secondary", std::move(data), countEvent);
  }
}

void AdManager::AdDoneEvent(AdFlow flow, IAdNetwork* net, AdResult result) {
  const AdType type = Helper->GetAdType(flow);
  const bool cross = net && net == _networkCross.get();
  SendEvent(cross ? "CrossAdDone" : "AdDone", {{"result", Engine::EnumName(result)},
                                               {"placement", Engine::EnumName(GetTypeForAnalytics(type))},
                                               {"flow", Engine::EnumName(flow)},
                                               {"network", net ? net->GetName() : "None"},
                                               {"segment", net ? Engine::EnumName(net->GetSegment(type)) : ""},
                                               {"mediated", MediatedOf(net, type)}});
}

// App-open ads are counted with the interstitials in event names and placements.
AdType AdManager::GetTypeForAnalytics(AdType type) { return type == AdType::AppOpen ? AdType::Interstitial : type; }

void AdManager::TryShowAd(AdFlow flow, Action onComplete, Action onError, Action onSkip,
                          std::optional<Action> onUnavailable, bool wait) {
  // Three cases: no value falls back to `onComplete`, an empty action does nothing, and a set
  // action runs. `onComplete` is copied here because it is moved into the routine's callback
  // further down.
  Action unavailable = onUnavailable ? std::move(*onUnavailable) : onComplete;
  if (!isInitialized_) {
    if (unavailable) unavailable();
    return;
  }
  if (Helper->GetAdType(flow) == AdType::Banner) {
    const Action& next = TryShowBannerAd(flow) ? onComplete : unavailable;
    if (next) next();
    return;
  }
  // Checked after the early returns, so the error shows only on an initialized manager with a
  // full-screen flow.
  if (!onComplete)
    throw Engine::ArgumentError(std::string("onComplete must be defined for non-banner ad flows (") +
                                Engine::EnumName(flow) + ")");
  StartRoutine(GetNetworkIfAvailableAsync(
      flow, true, true, wait,
      [this, flow, onComplete = std::move(onComplete), onError = std::move(onError), onSkip = std::move(onSkip),
       unavailable = std::move(unavailable)](IAdNetwork* network) {
        if (network)
          FinalizeAdShow(flow, network, onComplete, onError, onSkip);
        else if (unavailable)
          unavailable();
      }));
}

Engine::Routine AdManager::GetNetworkIfAvailableAsync(AdFlow flow, bool performChanges, bool sendFailureEvents,
                                                      bool wait, std::function<void(IAdNetwork*)> onResult) {
  const AdType type = Helper->GetAdType(flow);
  // Both refusals are asked once, before any waiting. The flow's counter step is asked with false
  // and no network, as a question without changes; `performChanges` itself is handed on to
  // `ValidateReadyNet` at the end.
  const std::string reason = GetAdNotAllowedReason(flow, performChanges);
  const std::string flowReason = RequestAdByFlowAndType(flow, false, nullptr);
  IAdNetwork* network = nullptr;
  if (reason.empty() && flowReason.empty()) {
    float waitSeconds = 0;
    if (wait) {
      // The key depends on the kind, as in "AdLoadWaitRewarded". The default of 0 means no
      // waiting.
      waitSeconds = RemoteConfigHelper::GetFloat(std::string("AdLoadWait") + Engine::EnumName(type), 0);
      // A value above 12 seconds is taken as a mistake and dropped to 0, not cut to 12; exactly 12
      // is accepted.
      if (waitSeconds > 12) {
        Platform::Log::Error("Invalid remote config delay value: " + Services::AnalyticsValue(waitSeconds).Text() +
                             ". Setting to 0.");
        waitSeconds = 0;
      }
    }
    // Secondary and cross-promotion flows get one look and do not wait, whatever the configured
    // time.
    const bool mayWait = !Helper->IsFlowSecondary(flow) && !Helper->IsFlowCrossPromo(flow);
    const double start = Engine::Time::RealTime();
    int framesWaited = 0;
    while (true) {
      // Looked up before the time test, so even a wait of 0 gives one look. With a wait of 3 the
      // lookup repeats each frame until a network is ready or 3 seconds have passed.
      network = GetReadyNetworkByFlow(flow);
      const double waited = Engine::Time::RealTime() - start;
      if (network) {
        // An ad found at the first look did not wait and sends no event.
        if (framesWaited > 0)
          SendEvent(std::string("AdLoadedAfterWait") + Engine::EnumName(type),
                    {{"placement", Engine::EnumName(GetTypeForAnalytics(type))},
                     {"flow", Engine::EnumName(flow)},
                     {"delay", static_cast<float>(waited)}});
        break;
      }
      // Written so that a wait that is not a number fails the comparison and ends the loop.
      if (!mayWait || !(waited >= 0 && waited < waitSeconds)) break;
      co_await Engine::WaitForNextFrame{};
      ++framesWaited;
    }
  }
  // Reached on refusal and timeout as well, with a null network, so that failures can be reported
  // in one place. Its return value replaces the network found above.
  network = ValidateReadyNet(flow, network, reason, performChanges, sendFailureEvents);
  // Runs with null too; this is how `TryShowAd` learns that no ad is available.
  if (onResult) onResult(network);
}

}  // namespace Tessary
