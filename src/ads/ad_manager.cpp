#include "ads/ad_manager.h"

namespace Tessary {

void AdManager::Describe(Engine::Fields<AdManager>&) {}

// No ad network is set up yet: the stand-in alone decides, and a shown ad completes at once.
bool AdManager::IsAvailable(AdFlow flow, bool) { return HasAdReady && HasAdReady(flow); }

bool AdManager::ShowIfAvailable(AdFlow flow, std::function<void()> onComplete, std::function<void()>,
                                std::function<void()>) {
  if (!IsAvailable(flow, false)) return false;
  if (onComplete) onComplete();
  return true;
}

}  // namespace Tessary
