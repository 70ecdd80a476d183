/*
 * Drives the cross-promotion ads directly. Start creates the network and asks for an interstitial
 * and then a banner, logging the callbacks, and Update refreshes the network at intervals.
 */
#include "tools/test_scenes/cross_promo_showcase.h"

#include "ads/cross_promotion/cross_promo_ads.h"
#include "engine/scene/enum_names.h"
#include "engine/time/time.h"
#include "platform/log.h"

namespace Tessary {

// Defined here, where CrossPromoAds is a complete type, because the unique_ptr must be able to
// delete it.
CrossPromoShowcase::CrossPromoShowcase() = default;
CrossPromoShowcase::~CrossPromoShowcase() = default;

void CrossPromoShowcase::Start() {
  network_ = std::make_unique<CrossPromoAds>();
  network_->Show(AdType::Interstitial,
                 [](AdResult result) {
                   Platform::Log::Info("CrossPromoShowcase: the carousel ended: " + Engine::EnumName(result));
                 },
                 {});
  network_->Show(AdType::Banner,
                 [](AdResult) { Platform::Log::Warning("CrossPromoShowcase: no campaign has a banner"); }, {});
}

void CrossPromoShowcase::Update() {
  // The ad manager's upkeep, which rotates the banner.
  if (!network_ || Engine::Time::GameTime() - lastRefresh_ < 5) return;
  // Counts at least 5 seconds of game time from this refresh to the next.
  lastRefresh_ = Engine::Time::GameTime();
  network_->Refresh();
}

}  // namespace Tessary
