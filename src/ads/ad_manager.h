#pragma once

#include <functional>

#include "ads/ad_flow.h"
#include "ads/ad_types.h"
#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

/// Shows the game's ads.
class AdManager : public Kelvorin::SDK::SingletonComponent<AdManager> {
 public:
  static void Describe(Engine::Fields<AdManager>& fields);

  /// Stands in for the ad networks until they are set up: whether an ad for the flow is ready. None is while unset.
  std::function<bool(AdFlow flow)> HasAdReady;

  /// True when the manager is initialised and a network has an ad for the flow.
  bool IsAvailable(AdFlow flow, bool sendFailureAnalytics);
  /// Shows an ad for the flow when one is ready and allowed; afterwards exactly one of the callbacks runs. False,
  /// and no callback, otherwise.
  bool ShowIfAvailable(AdFlow flow, std::function<void()> onComplete = {}, std::function<void()> onError = {},
                       std::function<void()> onSkip = {});

  /// Whether the network has a standard ad of the kind shown at `flow` loaded. With no network set up nothing is
  /// loading, so nothing is worth waiting for: true unless a stand-in says otherwise.
  bool IsStandardAdLoaded(AdFlow flow) { return !HasAdReady || HasAdReady(flow); }
  /// Whether a full-screen ad is on screen. No network yet: never.
  bool IsPlayingAd() const { return false; }
  /// Takes the banner away.
  void Hide() { RequestedBannerHeight = 0; }
  /// A modal panel that wants the screen to itself hides the banner while it is open; `false` lets it back.
  void OnModalPanelShowing(bool showing) { modalHidesBanner_ = showing; }
  bool IsBannerHiddenByModal() const { return modalHidesBanner_; }

  /// Stands in for the banner networks until they are set up: the height in screen pixels of the requested
  /// banner (0 while none is requested), and the edge it sits at.
  static inline int RequestedBannerHeight = 0;
  static inline BannerPosition RequestedBannerPosition = BannerPosition::Bottom;

  /// The requested banner's height in screen pixels; 0 while none is requested.
  static int BannerHeight();
  /// `BannerHeight` when the banner sits at that edge, else 0.
  static int BannerHeightTop();
  static int BannerHeightBottom();
  /// The banner view is looked at again on the next frame.
  void ForceUpdateBannerView() { _lastBannerUpdateTime = -100; }
  /// Game time of the last look at the banner view; -100 asks for one on the next frame.
  double LastBannerUpdateTime() const { return _lastBannerUpdateTime; }

 private:
  double _lastBannerUpdateTime = 0;
  bool modalHidesBanner_ = false;
};

}  // namespace Tessary
