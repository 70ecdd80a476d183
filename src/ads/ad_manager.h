#pragma once

#include <functional>

#include "ads/ad_flow.h"
#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

/// Shows the game's ads.
class AdManager : public Kelvorin::SDK::SingletonComponent<AdManager> {
 public:
  static void Describe(Engine::Fields<AdManager>& fields);

  /// Stands in for the ad networks until they are set up: whether an ad for the flow is ready. None is while unset.
  std::function<bool(AdFlow flow)> HasAdReady;

  /// True when the manager is initialised and a network has an ad for the flow.
  bool IsAvailable(AdFlow flow, bool sendFailureAnalytics);
  /// Shows an ad for the flow when one is ready and allowed; afterwards exactly one of the callbacks runs. False,
  /// and no callback, otherwise.
  bool ShowIfAvailable(AdFlow flow, std::function<void()> onComplete = {}, std::function<void()> onError = {},
                       std::function<void()> onSkip = {});
};

}  // namespace Tessary
