#include "ui/legacy/daily_reward_box.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Tessary {

void DailyRewardBox::Describe(Engine::Fields<DailyRewardBox>& fields) {
  fields.Field("RewardType", &DailyRewardBox::RewardType).Field("Proxy", &DailyRewardBox::Proxy);
}

void DailyRewardBox::AnimatePlonket(Engine::Transform& target) const {
  const Engine::Transform* proxy = Proxy.Get();
  if (!proxy) return;
  if (RewardType == 0) {
    target.SetLocalScale(proxy->LocalScale());
    target.SetPosition(proxy->Position());
    target.SetEulerAngles(proxy->EulerAngles() - GetObject().GetTransform().EulerAngles());
  } else if (RewardType == 2) {
    target.SetPosition(proxy->Position());
    target.SetEulerAngles(proxy->EulerAngles());
  }
}

}  // namespace Tessary
