/*
 * Shows one campaign's picture at a time in a strip along the top or bottom of the screen and
 * reports each picture as an impression. Show stores a shuffled campaign list, and LoadNext
 * advances an index through it; both end in Refresh, which places the strip and, if asked, draws a
 * new picture from CrossPromoCampaigns. The index and the current picture's id are kept between
 * calls, so a press opens the link of the campaign the index stands at. The code holds no timer,
 * so rotation depends on outside calls to LoadNext.
 */
#include "ads/cross_promotion/cross_promo_banner.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "ads/ad_manager.h"
#include "ads/application_ads_helper.h"
#include "ads/cross_promotion/cross_promo_campaigns.h"
#include "engine/core/screen.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "platform/log.h"
#include "platform/random.h"

namespace Tessary {

void CrossPromoBanner::Describe(Engine::Fields<CrossPromoBanner>& fields) {
  fields.Operation("OnPressBanner", &CrossPromoBanner::OnPressBanner)
      .Operation("LoadNext", &CrossPromoBanner::LoadNext)
      .Operation("Hide", &CrossPromoBanner::Hide);
}

// Show sets isVisible before it activates the object, so an Awake that runs during that activation
// does not switch the banner off again.
void CrossPromoBanner::Awake() {
  Init();
  if (!isVisible) GetObject().SetActive(false);
}

// Called from both Awake and Show, whichever comes first; the flag makes the second call do
// nothing, so the index is not reset.
void CrossPromoBanner::Init() {
  if (isInitFinish) return;
  spriteRef = GetObject().GetComponent<Engine::Image>();
  rt = dynamic_cast<Engine::RectTransform*>(&GetTransform());
  scaler = GetObject().GetComponentInParent<Engine::CanvasScaler>();
  campaignIndex = 0;
  isInitFinish = true;
}

void CrossPromoBanner::Show(const std::vector<CrossCampaign>& campaigns) {
  if (campaigns.empty()) {
    Hide();
    return;
  }
  isVisible = true;
  Init();
  Platform::Log::Info("Cross Banner: Start showing Banner");
  std::vector<CrossCampaign> sortedNew = campaigns, sortedNow = currentCampaigns;
  std::ranges::sort(sortedNew);
  std::ranges::sort(sortedNow);
  // Sorted copies make the test independent of order: Quabble, Vandrel equals Vandrel, Quabble. On
  // a match the shuffled order, index and picture stay, and no new impression is reported.
  if (sortedNew == sortedNow) {
    GetObject().SetActive(true);
    Refresh(false);
    return;
  }
  // Each campaign keyed by a fresh random number: the order of the keys is the shuffled order.
  std::multimap<std::uint64_t, CrossCampaign> shuffled;
  // A multimap keeps both campaigns should two random keys be equal, where a map would drop one.
  for (const CrossCampaign campaign : campaigns) shuffled.emplace(Engine::Time::Random().NextBits(), campaign);
  currentCampaigns.clear();
  for (const auto& [key, campaign] : shuffled) currentCampaigns.push_back(campaign);
  // Activation comes before Refresh because Place starts its follow-up routine only on an active
  // object.
  GetObject().SetActive(true);
  Refresh(true);
}

void CrossPromoBanner::Refresh(bool updateImage) {
  if (currentCampaigns.empty()) {
    Platform::Log::Error("Trying to show with no campaigns");
    Hide();
    return;
  }
  Place();
  if (updateImage) {
    // LoadNext only counts up, and a new list may be shorter than the last. Index 3 with three
    // campaigns becomes 0.
    campaignIndex %= static_cast<int>(currentCampaigns.size());
    ShowCampaignImage();
  }
}

CrossCampaign CrossPromoBanner::ShownCampaign() const {
  if (currentCampaigns.empty()) return CrossCampaign::None;
  return currentCampaigns[static_cast<std::size_t>(campaignIndex) % currentCampaigns.size()];
}

void CrossPromoBanner::ShowCampaignImage() {
  const CrossCampaign campaign = ShownCampaign();
  CrossPromoCampaigns& model = CrossPromoCampaigns::Instance();
  const std::optional<CreativeImage> image = model.GetBannerCreative(campaign);
  if (!image) {
    Platform::Log::Error(
        fmt::format("Trying to load banner for campaign: {0} but it is missing", Engine::EnumName(campaign)));
    return;
  }
  // Kept for OnPressBanner, so that the click names the same picture as this impression. A picture
  // named "04 sky" gives "b-04-sky".
  CurrentCreativeImageId = CrossPromoCampaigns::CreateCreativeIdString("b", image->Name);
  model.RegisterCrossAdAttributionAction(model.GetLink(campaign), CrossAdAction::Impression, CurrentCreativeImageId, "",
                                         CrossPromoCampaigns::BannerCampaignSuffix);
  if (Engine::Image* picture = spriteRef.Get()) picture->SetSprite(image->Sprite);
  Platform::Log::Info(fmt::format("Banner Showing: {0}", image->Name));
}

void CrossPromoBanner::LoadNext() {
  Platform::Log::Info("Cross Banner: Load next banner");
  ++campaignIndex;
  Refresh(true);
}

void CrossPromoBanner::OnPressBanner() {
  CrossPromoCampaigns::Instance().OpenCrossLink(ShownCampaign(), CrossPromoCampaigns::BannerCampaignSuffix, "",
                                                CurrentCreativeImageId, "");
  Platform::Log::Info("Cross Banner: Pressed");
}

// The campaigns and the index survive, so a later Show with the same campaigns resumes at the same
// picture.
void CrossPromoBanner::Hide() {
  Platform::Log::Info("Cross Banner: Hide");
  isVisible = false;
  GetObject().SetActive(false);
}

bool CrossPromoBanner::IsActive() const { return GetObject().ActiveInHierarchy() && isInitFinish; }

namespace {

/// Canvas units per screen pixel.
float CanvasScale(const Engine::CanvasScaler* scaler) {
  // At least 1, so that a screen width of 0 cannot cause a division by zero. A reference width of
  // 1080 on a 540 pixel screen gives 2 units per pixel.
  const float screenWidth = static_cast<float>(std::max(1, Engine::Screen::Width()));
  return scaler ? scaler->ReferenceResolution().x / screenWidth : 1;
}

/// Screen pixels between the banner's edge of the screen and the safe area.
float SafeOffset() {
  // For a safe area with y 60 and height 2200 on a 2340 pixel screen, the bottom offset is 60 and
  // the top one 60 + 2200 - 2340 = -80, which is 80 pixels below the top edge.
  const Engine::Rect safe = Engine::SafeArea::Get();
  if (AdManager::GetBannerPosition() == BannerPosition::Bottom) return safe.y;
  return safe.y + safe.height - static_cast<float>(Engine::Screen::Height());
}

}  // namespace

void CrossPromoBanner::Place() {
  Engine::RectTransform* rect = rt.Get();
  if (!rect) return;
  const float s = CanvasScale(scaler.Get());
  const int margin = AdManager::Helper ? AdManager::Helper->GetBannerHeightMargin() : 0;
  // Before the ad manager has been asked for a banner it knows no height: the banner then takes the usual one.
  const int requested = AdManager::BannerHeight();
  // A requested height of 150 with a margin of 10 gives 140; the default height is taken without
  // subtracting the margin.
  const int height = requested > 0 ? requested - margin : AdManager::GetDefaultBannerHeight();
  const float edge = AdManager::GetBannerPosition() == BannerPosition::Bottom ? 0.0F : 1.0F;
  // The anchors span the full width, so a size delta of 0 in x means exactly as wide as the
  // parent. Both share one y, so the delta's y is the height itself.
  rect->SetAnchors({0, edge}, {1, edge});
  rect->SetPivot({0.5F, edge});
  rect->SetSizeDelta({0, s * static_cast<float>(height)});
  rect->SetAnchoredPosition({0, SafeOffset() * s});
  if (GetObject().ActiveInHierarchy()) StartRoutine(PlaceNextFrame());
}

Engine::Routine CrossPromoBanner::PlaceNextFrame() {
  // The offset is computed again a frame later, from the safe area and screen size of that moment.
  // The handles are read after the wait because the objects may be gone by then.
  co_await Engine::WaitForNextFrame{};
  if (Engine::RectTransform* rect = rt.Get()) rect->SetAnchoredPosition({0, SafeOffset() * CanvasScale(scaler.Get())});
}

}  // namespace Tessary
