#pragma once

#include <functional>
#include <optional>

#include "ads/sdk/ad_request.h"
#include "ads/sdk/ad_values.h"

namespace Tessary::AdSdk {

/// A banner's size in density-independent points; 0 width means the full width of the screen.
struct AdSize {
  int WidthDp = 0;
  int HeightDp = 0;
  /// Sized by the SDK for the width, as an anchored adaptive banner.
  bool Adaptive = false;

  /// The standard banner, 320 x 50.
  static AdSize Standard() { return {320, 50, false}; }
};

/// The screen edge a banner is anchored to.
enum class AdPosition { Top = 0, Bottom = 1 };

/// What a banner view reports. The SDK may call these on a thread of its own; each may be empty.
struct BannerCallbacks {
  std::function<void()> Loaded;
  std::function<void(const AdError&)> LoadFailed;
  std::function<void()> Opened;
  std::function<void()> Closed;
  std::function<void(const AdValue&)> Paid;
};

/// A banner at one screen edge, drawn above the game. It shows as soon as it has loaded, until `Hide`.
class BannerView {
 public:
  virtual ~BannerView() = default;

  /// Set before `LoadAd`.
  BannerCallbacks Callbacks;

  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Takes the view away for good.
  virtual void Destroy() = 0;
  /// Height on screen in pixels, as laid out; 0 before it has a size.
  virtual float GetHeightInPixels() const = 0;
  virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
};

}  // namespace Tessary::AdSdk
