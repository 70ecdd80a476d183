#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_network.h"
#include "ads/cross_promotion/cross_campaign.h"
#include "ads/cross_promotion/cross_promo_carousel.h"
#include "engine/scene/handle.h"

namespace Tessary {

class CrossPromoBanner;

/// The cross-promotion as one more ad network: its interstitial is the carousel of campaign panels, its banner the
/// rotating cross-promotion banner. A policy that wants it builds it; the carousel and the banner are found in the
/// main canvas by name.
class CrossPromoAds : public IAdNetwork {
 public:
  static constexpr const char* panelName = "CrossPromoCarousel";

  /// Campaigns whose panel came into view during the current carousel.
  static inline std::vector<CrossCampaign>* carouselViewedCampaigns = nullptr;

  /// Throws `NullError` when the main canvas has no carousel.
  CrossPromoAds();

  std::string GetName() override { return "Cross promotion"; }
  AdSegment GetSegment(AdType) override { return AdSegment::General; }
  std::string GetMediatedNetwork(AdType) override { return "none"; }
  bool IsReady(AdType type) override;
  void Show(AdType type, std::function<void(AdResult)> onComplete, std::function<void()> onClick) override;
  void Refresh() override;
  void Hide(bool logError) override;
  void OnPause(bool) override {}
  int BannerHeight() override { return -1; }
  void LoadBanner() override {}
  void ForceAdFinish(AdType) override {}

  void HandleCampaignClicked(const CampaignPanel& panel);
  void HandleCarouselCloseRequested(const CampaignPanel& panel, const std::function<void(AdResult)>& onClosed);
  static void HandleCampaignPanelImpression(const CampaignPanel& panel);

  CrossPromoCarousel* Carousel() const { return carousel.Get(); }
  CrossPromoBanner* Banner() const { return crossPromoBanner.Get(); }

  /// Forgets the run's first construction; for tests.
  static void Reset() {
    if (carouselViewedCampaigns) carouselViewedCampaigns->clear();
    carouselViewedCampaigns = nullptr;
  }

 private:
  Engine::Handle<CrossPromoCarousel> carousel;
  Engine::Handle<CrossPromoBanner> crossPromoBanner;
  bool isBannerShowing = false;
  double bannerLastLoadTime = -99999;
  float bannerRefreshIntervalSeconds = 60;
};

}  // namespace Tessary
