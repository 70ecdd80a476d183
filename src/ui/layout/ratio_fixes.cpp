/*
 * Adapts objects to the screen's width over height by shrinking them, firing an animator trigger
 * or applying a tablet scale. SimpleFixByRatio works once from Awake, the other two each time they
 * are enabled. The scaling components keep the authored scale and compute from it, so repeated
 * runs do not add up.
 */
#include "ui/layout/ratio_fixes.h"

#include <algorithm>

#include "ads/ad_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/collections/screen_utils.h"
#include "foundation/legacy/game_utils_scene.h"
#include "ui/shell/animator_parameters.h"

namespace Tessary {

void SimpleFixByRatio::Describe(Engine::Fields<SimpleFixByRatio>& fields) {
  fields.Field("factor", &SimpleFixByRatio::factor).Field("modifySize", &SimpleFixByRatio::modifySize);
}

// Records the authored scale and size before Fix, which reads both and would otherwise work from
// the field defaults.
void SimpleFixByRatio::Awake() {
  rect_ = dynamic_cast<Engine::RectTransform*>(&GetTransform());
  localScaleOrig = GetTransform().LocalScale();
  if (rect_) sizeDeltaOrig = rect_->SizeDelta();
  Fix();
}

void SimpleFixByRatio::Fix() {
  const float ratio = GameUtils::ScreenRatio();
  // With factor 2, a ratio of 0.75 gives s = 1 − 0.15 × 2 = 0.7. A size delta of 700 then becomes
  // 1000, which the scale of 0.7 draws as 700 again.
  const float s = ratio > 0.6F ? 1 - (ratio - 0.6F) * factor : 1;
  GetTransform().SetLocalScale({s * localScaleOrig.x, s * localScaleOrig.y, localScaleOrig.z});
  if (Engine::RectTransform* rect = rect_.Get(); rect && modifySize)
    rect->SetSizeDelta({sizeDeltaOrig.x / s, sizeDeltaOrig.y});
}

void RatioFixWithAnimator::State::Describe(Engine::RecordFields<State>& fields) {
  fields.Field("ratio", &State::ratio).Field("trigger", &State::trigger);
}

void RatioFixWithAnimator::Describe(Engine::Fields<RatioFixWithAnimator>& fields) {
  fields.Field("states", &RatioFixWithAnimator::states);
}

void RatioFixWithAnimator::OnEnable() {
  if (AdManager* ads = AdManager::Instance()) ads->ForceUpdateBannerView();
  // Highest ratio first; equal ratios keep their listed order.
  std::vector<std::pair<State, size_t>> ordered;
  ordered.reserve(states.size());
  for (size_t i = 0; i < states.size(); ++i) ordered.emplace_back(states[i], i);
  // std::sort promises no order for equal elements, so the original index decides between equal
  // ratios.
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
    return a.first.ratio != b.first.ratio ? a.first.ratio > b.first.ratio : a.second < b.second;
  });
  for (size_t i = 0; i < ordered.size(); ++i) states[i] = ordered[i].first;
  const float screen = GameUtils::ScreenRatio();
  // The list is sorted downwards, so the first match is the highest ratio below the screen's. With
  // 0.7, 0.5 and 0.4 listed, a screen of 0.6 fires the trigger of 0.5. A screen exactly at a
  // listed ratio falls through to the next lower one.
  const auto fired =
      std::find_if(states.begin(), states.end(), [&](const State& state) { return state.ratio < screen; });
  if (fired == states.end()) return;
  if (auto* animator = GetComponent<Engine::Animator>()) AnimatorParameters::SetTrigger(*animator, fired->trigger);
}

void ScaleTablet::Describe(Engine::Fields<ScaleTablet>& fields) {
  fields.Field("TabletScale", &ScaleTablet::TabletScale);
}

void ScaleTablet::OnEnable() {
  // Captured on the first enabling only; reading it again would take the already scaled value,
  // turning 0.8 into 0.64 on the second enabling.
  if (!initialized_) originalScale = GetTransform().LocalScale();
  initialized_ = true;
  const bool tablet = Kelvorin::SDK::Utilities::ScreenUtils::IsDeviceTabletAspectRatio();
  GetTransform().SetLocalScale(originalScale * (tablet ? TabletScale : 1.0F));
}

}  // namespace Tessary
