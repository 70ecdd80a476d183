/*
 * Ties one endless colour tween to the component's enabled state: OnEnable starts it, OnDisable
 * kills it, and tween_ is the link between the two.
 */
#include "ui/play/locked_suggestion_animation.h"

#include "engine/scene/object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "foundation/animation/ease_serializer.h"

namespace Tessary {

void LockedSuggestionAnimation::Describe(Engine::Fields<LockedSuggestionAnimation>& fields) {
  fields.Field("LockedIcon", &LockedSuggestionAnimation::LockedIcon)
      .Field("StartColor", &LockedSuggestionAnimation::StartColor)
      .Field("TargetColor", &LockedSuggestionAnimation::TargetColor)
      .Field("Ease", &LockedSuggestionAnimation::Ease)
      .Field("AnimationTime", &LockedSuggestionAnimation::AnimationTime);
}

void LockedSuggestionAnimation::OnEnable() {
  // Kills an earlier tween before starting another, so that two never write the icon's colour at
  // once.
  tween_.Kill();
  if (!LockedIcon) return;
  const Engine::Handle<Engine::Image> icon = LockedIcon;
  // Yoyo runs every second loop backwards, so with an AnimationTime of 1 a full swing there and
  // back takes 2 s; -1 repeats it without end.
  tween_ = Engine::TweenSystem::Main()
               .FromTo<Engine::Color>(
                   [icon](Engine::Color color) {
                     if (icon) icon->SetColor(color);
                   },
                   StartColor, TargetColor, AnimationTime)
               .SetEase(Ease)
               .SetLoops(-1, Engine::LoopType::Yoyo);
}

void LockedSuggestionAnimation::OnDisable() { tween_.Kill(); }

}  // namespace Tessary
