#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_types.h"
#include "ads/providers/mediated_ad_network.h"
#include "ads/sdk/ad_sdk.h"
#include "ads/stand_in/ad_stand_in_fixture.h"
#include "support/fake_ad_network.h"

namespace Tessary::Testing {

/// The stand-in SDK, keeping every full-screen ad it hands out so that a test can make an ad report late, as a
/// phone's SDK may after its view has gone.
class KeepingAdSdk final : public AdSdk::AdSdkClient {
 public:
  KeepingAdSdk();
  std::vector<std::shared_ptr<AdSdk::FullScreenAd>> handedOut;

  void SetRequestConfiguration(const AdSdk::RequestConfiguration& configuration) override {
    inner_->SetRequestConfiguration(configuration);
  }
  void Initialize(std::function<void(const AdSdk::InitializationStatus&)> done) override {
    inner_->Initialize(std::move(done));
  }
  void LoadInterstitial(const std::string& unit, const AdSdk::AdRequest& request,
                        AdSdk::LoadDone<AdSdk::InterstitialAd> done) override {
    inner_->LoadInterstitial(unit, request, Keep(std::move(done)));
  }
  void LoadRewarded(const std::string& unit, const AdSdk::AdRequest& request,
                    AdSdk::LoadDone<AdSdk::RewardedAd> done) override {
    inner_->LoadRewarded(unit, request, Keep(std::move(done)));
  }
  void LoadAppOpen(const std::string& unit, const AdSdk::AdRequest& request, AdSdk::ScreenOrientation orientation,
                   AdSdk::LoadDone<AdSdk::AppOpenAd> done) override {
    inner_->LoadAppOpen(unit, request, orientation, Keep(std::move(done)));
  }
  std::shared_ptr<AdSdk::BannerView> CreateBannerView(const std::string& unit, AdSdk::AdSize size,
                                                      AdSdk::AdPosition position) override {
    return inner_->CreateBannerView(unit, size, position);
  }
  AdSdk::AdSize PortraitAnchoredAdaptiveBannerSize(int widthDp) const override {
    return inner_->PortraitAnchoredAdaptiveBannerSize(widthDp);
  }
  int FullWidthDp() const override { return inner_->FullWidthDp(); }
  AdSdk::MediationPartners& Partners() override { return inner_->Partners(); }
  void CallNativeStatic(std::string_view className, std::string_view method, bool argument) override {
    inner_->CallNativeStatic(className, method, argument);
  }

 private:
  template <class Ad>
  AdSdk::LoadDone<Ad> Keep(AdSdk::LoadDone<Ad> done) {
    return [this, done = std::move(done)](std::shared_ptr<Ad> ad, std::optional<AdSdk::AdError> error) {
      if (ad) handedOut.push_back(ad);
      done(std::move(ad), std::move(error));
    };
  }

  std::unique_ptr<AdSdk::AdSdkClient> inner_;
};

/// The stand-in's scene with an ad manager over a fake policy (not initialised: the test builds the networks
/// itself), the region answered as outside the EU, and the SDK's start forgotten before and after each test.
class MediatedNetworkTest : public AdStandInTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// A network as the game's standard one: interstitial, rewarded and banner units, no app-open unit.
  std::unique_ptr<MediatedAdNetwork> MakeStandard(float loadDelay = 0, bool isMature = true);
  /// Frames until the first loads of a network made with `loadDelay` have been answered.
  static void UntilLoaded(float loadDelay = 0) { Advance(loadDelay + 0.5); }
  /// The region lookup has not answered yet.
  void ForgetRegion();
  /// The unit of each "load" line of the journal named `kind`, in order.
  std::vector<std::string> LoadedUnits(const std::string& kind) const;

  std::unique_ptr<FakeAds> ads;
};

}  // namespace Tessary::Testing
