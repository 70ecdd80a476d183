#include "ads/ad_manager.h"

namespace Tessary {

void AdManager::Describe(Engine::Fields<AdManager>&) {}

// No ad network is set up yet, so no flow has an ad.
bool AdManager::IsAvailable(AdFlow, bool) { return false; }

bool AdManager::ShowIfAvailable(AdFlow, std::function<void()>, std::function<void()>, std::function<void()>) {
  return false;
}

int AdManager::BannerHeight() { return RequestedBannerHeight > 0 ? RequestedBannerHeight : 0; }

int AdManager::BannerHeightTop() { return RequestedBannerPosition == BannerPosition::Top ? BannerHeight() : 0; }

int AdManager::BannerHeightBottom() { return RequestedBannerPosition == BannerPosition::Bottom ? BannerHeight() : 0; }

}  // namespace Tessary
