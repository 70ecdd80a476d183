#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Transform;
}

namespace Tessary {

/// The older daily reward box, kept hidden. It can hand its proxy's pose to the rock.
class DailyRewardBox : public Engine::ComponentOf<DailyRewardBox> {
 public:
  static void Describe(Engine::Fields<DailyRewardBox>& fields);

  /// 0 copies the proxy's scale and position and its turn relative to the box; 2 its position and turn.
  int RewardType = 0;
  Engine::Handle<Engine::Transform> Proxy;

  void AnimatePlonket(Engine::Transform& target) const;
};

}  // namespace Tessary
