#pragma once

#include <functional>
#include <optional>

#include "ads/sdk/ad_values.h"

namespace Tessary::AdSdk {

/// What a full-screen ad reports once shown. The SDK may call these on a thread of its own; each may be empty.
struct FullScreenCallbacks {
  std::function<void()> Opened;
  std::function<void()> Impression;
  std::function<void()> Clicked;
  std::function<void(const AdValue&)> Paid;
  std::function<void()> Closed;
  /// The ad could not be put on screen, or failed while there. No `Closed` follows.
  std::function<void(const AdError&)> ShowFailed;
};

/// One loaded full-screen ad. It can be shown once; afterwards `CanShowAd` is false.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  /// Set before `Show`.
  FullScreenCallbacks Callbacks;

  virtual bool CanShowAd() const = 0;
  /// None before the load answered.
  virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
  /// Frees the ad; a shown one leaves the screen without a `Closed`.
  virtual void Destroy() = 0;
};

class InterstitialAd : public FullScreenAd {
 public:
  virtual void Show() = 0;
};

class AppOpenAd : public FullScreenAd {
 public:
  virtual void Show() = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  /// `onReward` runs once the ad has been watched long enough, before `Closed`.
  virtual void Show(std::function<void(const Reward&)> onReward) = 0;
};

}  // namespace Tessary::AdSdk
