#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/sdk/ad_request.h"
#include "ads/sdk/ad_values.h"
#include "ads/sdk/banner_view.h"
#include "ads/sdk/full_screen_ad.h"
#include "ads/sdk/mediation_partners.h"
#include "ads/sdk/request_configuration.h"

namespace Tessary::AdSdk {

/// A load's answer: the ad, or an error. Both empty is possible and means the network failed to say why.
template <class Ad>
using LoadDone = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

enum class ScreenOrientation { Portrait, Landscape };

/// The ad units every build of the SDK serves test ads for: safe to load and show during development.
struct TestUnits {
  static constexpr std::string_view Interstitial = "test/interstitial";
  static constexpr std::string_view Rewarded = "test/rewarded";
  static constexpr std::string_view Banner = "test/banner";
  static constexpr std::string_view AppOpen = "test/app-open";
};

/// The mobile ad SDK with its mediation adapters: the one seam between the game's ad code and whatever serves ads.
/// On this machine it is the stand-in, which draws its own ads; a real client could be installed in its place at
/// start-up. Callbacks may come on any thread; a caller hands them to the main thread itself.
class AdSdkClient {
 public:
  virtual ~AdSdkClient() = default;

  /// Holds for every request made after it; call it before `Initialize`.
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  /// Starts the SDK and its adapters; `done` runs once when they are ready.
  virtual void Initialize(std::function<void(const InitializationStatus&)> done) = 0;

  virtual void LoadInterstitial(const std::string& unit, const AdRequest& request, LoadDone<InterstitialAd> done) = 0;
  virtual void LoadRewarded(const std::string& unit, const AdRequest& request, LoadDone<RewardedAd> done) = 0;
  virtual void LoadAppOpen(const std::string& unit, const AdRequest& request, ScreenOrientation orientation,
                           LoadDone<AppOpenAd> done) = 0;
  /// A banner view for `unit` at `position`, not yet loaded nor shown.
  virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, AdSize size, AdPosition position) = 0;
  /// The anchored adaptive banner size for a portrait screen `widthDp` wide.
  virtual AdSize PortraitAnchoredAdaptiveBannerSize(int widthDp) const = 0;
  /// The screen's full width in density-independent points.
  virtual int FullWidthDp() const = 0;

  virtual MediationPartners& Partners() = 0;
  /// Calls the static `method` of a partner's native class with one bool, as the platform's native bridge does.
  virtual void CallNativeStatic(std::string_view className, std::string_view method, bool argument) = 0;
};

/// The client of the run: the one installed, else the stand-in, made on first use.
AdSdkClient& CurrentAdSdk();
/// Puts `client` in place of the current one; none goes back to the stand-in on next use. For start-up and tests.
void InstallAdSdk(std::unique_ptr<AdSdkClient> client);

}  // namespace Tessary::AdSdk
