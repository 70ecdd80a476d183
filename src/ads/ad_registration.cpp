/*
 * Adds the ad manager, its game policy, the debug UI and the cross-promotion components to the
 * registry it is given, and keeps no state of its own. A new component type needs both its header
 * and a `Register` line here; without the line, scene data cannot name it.
 */
#include "ads/ad_registration.h"

#include "ads/ad_manager.h"
#include "ads/cross_promotion/cross_promo_banner.h"
#include "ads/cross_promotion/cross_promo_carousel.h"
#include "ads/cross_promotion/cross_video_controller.h"
#include "ads/cross_promotion/finger_tweener.h"
#include "ads/cross_promotion/scroll_snap.h"
#include "ads/cross_promotion/video_player.h"
#include "ads/debug/ad_manager_debug_ui.h"
#include "ads/policy/tessary_ads_helper.h"
#include "engine/scene/type_registry.h"

namespace Tessary {

void RegisterAdComponents(Engine::TypeRegistry& registry) {
  registry.Register<AdManager>();
  registry.Register<FakeAdManagerDebugUI>();
  registry.Register<TessaryAdsHelper>();
  registry.Register<Kelvorin::Testing::Components::ScrollSnap>();
  registry.Register<FingerTweener>();
  registry.Register<CrossPromoCarousel>();
  registry.Register<CrossVideoController>();
  registry.Register<CrossPromoBanner>();
  registry.Register<VideoPlayer>();
}

}  // namespace Tessary
