/*
 * Serves cross-promotion through the ad network interface: Show asks CrossPromoCampaigns for a
 * campaign list, then hands it to the banner for banner ads and to the carousel otherwise. The
 * carousel's buttons lead back here, either to a click that is remembered and opens the link or to
 * a close that completes the ad. Campaigns seen in the current carousel sit in one static list
 * shared by all instances, so that each is reported once. Refresh has to be called repeatedly,
 * because no timer here rotates the banner.
 */
#include "ads/cross_promotion/cross_promo_ads.h"

#include <algorithm>

#include "ads/cross_promotion/cross_promo_banner.h"
#include "ads/cross_promotion/cross_promo_campaigns.h"
#include "engine/core/failure.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/binding/canvas_utils.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {

using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;
namespace CanvasUtils = Kelvorin::SDK::Utilities::CanvasUtils;

CrossPromoAds::CrossPromoAds() {
  Platform::Log::Info("GeneratingCrossPromoAdsInstance: panelName=CrossPromoCarousel");
  carousel = CanvasUtils::FindEntityInCanvas(panelName).GetComponent<CrossPromoCarousel>();
  if (!carousel) throw Engine::NullError("expected object of CrossPromoCarousel but entry was null");
  // The guard makes the subscription happen once until Reset clears the pointer. The list is a
  // function-local static, so the pointer stays valid after this instance is gone.
  if (!carouselViewedCampaigns) {
    static std::vector<CrossCampaign> viewed;
    carouselViewedCampaigns = &viewed;
    carousel->OnCampaignPanelShowing.AddListener(&HandleCampaignPanelImpression);
  }
  if (Engine::Transform* banner = CanvasUtils::FindInCanvas("CrossPromoBanner"))
    crossPromoBanner = banner->GetObject().GetComponent<CrossPromoBanner>();
  if (!crossPromoBanner) Platform::Log::Error("The scene has no CrossPromoBanner object: the cross banner is off");
}

bool CrossPromoAds::IsReady(AdType type) {
  if (type == AdType::Banner) return static_cast<bool>(crossPromoBanner);
  if (type == AdType::Interstitial) return !CrossPromoCampaigns::Instance().ChooseMainCampaignAndSort().empty();
  return false;
}

void CrossPromoAds::Show(AdType type, std::function<void(AdResult)> onComplete, std::function<void()>) {
  Platform::Log::Info("ShowingCrossPromoAds: type=" + Engine::EnumName(type));
  // Emptied before the carousel opens, so that a campaign seen in an earlier carousel is reported
  // again in this one.
  if (carouselViewedCampaigns) carouselViewedCampaigns->clear();
  CrossPromoCampaigns& model = CrossPromoCampaigns::Instance();
  const std::vector<CrossCampaign> campaigns =
      type == AdType::Banner ? model.GetAvailableCampaigns(true) : model.ChooseMainCampaignAndSort();
  if (campaigns.empty()) {
    if (onComplete) onComplete(AdResult::Failed);
    return;
  }
  if (type != AdType::Banner) {
    CrossPromoCarousel* view = carousel.Get();
    if (!view) {
      if (onComplete) onComplete(AdResult::Failed);
      return;
    }
    // Both listeners capture the panel by value, because the loop's reference does not outlive
    // this call.
    for (const CampaignPanel& panel : view->Show(campaigns)) {
      if (Engine::Button* select = panel.SelectButton.Get())
        select->OnClick.AddListener(*view, [this, panel] { HandleCampaignClicked(panel); });
      if (Engine::Button* close = panel.CloseButton.Get())
        close->OnClick.AddListener(*view,
                                   [this, panel, onComplete] { HandleCarouselCloseRequested(panel, onComplete); });
    }
    // Reached only after the carousel was shown; the two failure exits above leave the counter as
    // it was.
    const std::string counter = "D" + Engine::EnumName(type) + "CrossPromoCounter";
    KelvorinPrefs::Set(counter, KelvorinPrefs::Get<int>(counter, 0) + 1);
    return;
  }
  if (CrossPromoBanner* banner = crossPromoBanner.Get()) {
    Platform::Log::Info("Activating cross promo banner");
    bannerRefreshIntervalSeconds = RemoteConfigHelper::GetFloat("CrossPromoBannerRefreshInterval", 60);
    banner->Show(campaigns);
    isBannerShowing = true;
    Refresh();
  }
}

void CrossPromoAds::Refresh() {
  CrossPromoBanner* banner = crossPromoBanner.Get();
  if (!isBannerShowing || !banner || !banner->IsActive()) return;
  const double now = Engine::Time::GameTime();
  // With an interval of 60 and a last load at 100, a call at 160 does nothing and a call at 161
  // loads the next picture and restarts the wait.
  if (now - bannerLastLoadTime > bannerRefreshIntervalSeconds) {
    banner->LoadNext();
    bannerLastLoadTime = now;
  }
}

void CrossPromoAds::Hide(bool) {
  CrossPromoBanner* banner = crossPromoBanner.Get();
  if (!banner || !banner->IsActive()) return;
  banner->Hide();
  isBannerShowing = false;
}

void CrossPromoAds::HandleCampaignClicked(const CampaignPanel& panel) {
  Platform::Log::Info("CrossPromoIAds: HandlingCampaignSelected: panel=" + panel.Name);
  // GetAvailableCampaigns looks for this key, such as CrossPromoVandrelClicked, when remote config
  // turns off showing campaigns after a click. The name must match there.
  KelvorinPrefs::Set("CrossPromo" + Engine::EnumName(panel.Campaign) + "Clicked", 1);
  CrossPromoCampaigns::Instance().OpenLink(panel.Campaign, panel.ImageID, panel.VideoID);
}

void CrossPromoAds::HandleCarouselCloseRequested(const CampaignPanel& panel,
                                                 const std::function<void(AdResult)>& onClosed) {
  Platform::Log::Info("CrossPromoIAds: HandlingCarouselClosedByUser: panel=" + panel.Name);
  // Both parameters refer to the captures of the close button's listener, so they are used before
  // Close can affect that listener. The carousel is looked up after the callback, which may itself
  // have changed the scene.
  if (onClosed) onClosed(AdResult::Finished);
  if (CrossPromoCarousel* view = carousel.Get()) view->Close();
}

void CrossPromoAds::HandleCampaignPanelImpression(const CampaignPanel& panel) {
  if (!carouselViewedCampaigns) return;
  // Compares campaigns, not panels: a second panel of the same campaign, or a return to the first,
  // reports nothing.
  if (std::ranges::find(*carouselViewedCampaigns, panel.Campaign) != carouselViewedCampaigns->end()) return;
  Platform::Log::Info("CrossPromoIAds: HandlingCampaignPanelFirstImpression: panel=" + panel.Name);
  carouselViewedCampaigns->push_back(panel.Campaign);
  CrossPromoCampaigns& model = CrossPromoCampaigns::Instance();
  model.RegisterCrossAdAttributionAction(model.GetLink(panel.Campaign), CrossAdAction::Impression, panel.ImageID,
                                         panel.VideoID, model.InterstitialCampaignSuffix());
}

}  // namespace Tessary
