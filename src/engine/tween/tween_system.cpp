/*
 * Creates tweens, keeps them in one list and advances them once per Tick. A tween that has died or
 * moved into a sequence is skipped until Sweep drops it from the list. Sweep does nothing while a
 * tick runs, so kills made from callbacks don't shift the indices the tick walks by.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/value_tween.h"

namespace Engine {
namespace {

bool Gone(const std::shared_ptr<Detail::TweenCore>& tween) { return tween->IsDead() || tween->Nested; }

// NaN fails the comparison and counts as 0 too.
float Step(float delta) { return delta > 0 ? delta : 0; }

}  // namespace

TweenSystem& TweenSystem::Main() {
  static TweenSystem main;
  return main;
}

// T is deduced from the end value alone, so lambdas can be passed for the function parameters. The
// start is left empty, which makes the tween call the getter when it begins, not here.
template <Tweenable T>
Tween TweenSystem::To(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set,
                      T end, float duration) {
  if (!get || !set) throw NullError("A tween needs a getter and a setter");
  if (!(duration >= 0)) throw ArgumentError("A tween's duration cannot be negative");
  auto tween = std::make_shared<Detail::ValueTween<T>>(std::move(get), std::move(set), std::nullopt, end);
  tween->Settings.Duration = duration;
  tween->Settings.Shape = kDefaultTweenEase;
  return Add(std::move(tween));
}

template <Tweenable T>
Tween TweenSystem::FromTo(std::type_identity_t<std::function<void(T)>> set, T start, T end, float duration) {
  if (!set) throw NullError("A tween needs a setter");
  if (!(duration >= 0)) throw ArgumentError("A tween's duration cannot be negative");
  auto tween = std::make_shared<Detail::ValueTween<T>>(nullptr, std::move(set), start, end);
  tween->Settings.Duration = duration;
  tween->Settings.Shape = kDefaultTweenEase;
  return Add(std::move(tween));
}

// The templates are defined in this source file, so each type that callers use needs an
// instantiation here, or their calls fail to link.
#define TESSARY_TWEENABLE(T)                                                               \
  template Tween TweenSystem::To<T>(std::function<T()>, std::function<void(T)>, T, float); \
  template Tween TweenSystem::FromTo<T>(std::function<void(T)>, T, T, float);
TESSARY_TWEENABLE(float)
TESSARY_TWEENABLE(Vector2)
TESSARY_TWEENABLE(Vector3)
TESSARY_TWEENABLE(Vector4)
TESSARY_TWEENABLE(Color)
TESSARY_TWEENABLE(Quaternion)
#undef TESSARY_TWEENABLE

Sequence TweenSystem::CreateSequence() {
  auto sequence = std::make_shared<Detail::SequenceCore>();
  tweens_.push_back(sequence);
  return Sequence(std::move(sequence));
}

Tween TweenSystem::Add(std::shared_ptr<Detail::TweenCore> tween) {
  tweens_.push_back(tween);
  return Tween(std::move(tween));
}

void TweenSystem::Tick(float gameDelta, float realDelta) {
  if (ticking_) throw InvalidOperationError("The tween system is already ticking");
  ticking_ = true;
  gameDelta = Step(gameDelta);
  realDelta = Step(realDelta);
  // By index over the tweens there were at the start: callbacks may add tweens, which moves the storage.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy of the pointer stays valid and keeps the tween alive while its callbacks grow the
    // vector.
    const std::shared_ptr<Detail::TweenCore> tween = tweens_[i];
    // The link is checked before the pause, so a paused tween also dies with its owner.
    if (Gone(tween) || !tween->KeepIfLinked() || tween->Paused) continue;
    try {
      tween->Advance(tween->Settings.Unscaled ? realDelta : gameDelta);
    } catch (const std::exception& error) {
      ReportUncaught(error);
      tween->Kill();
    }
    // Children of a sequence don't get this kill on completing, so the sequence can still reverse
    // or repeat them.
    if (tween->IsComplete()) tween->Kill();
  }
  ticking_ = false;
  Sweep();
}

void TweenSystem::Sweep() {
  if (!ticking_) std::erase_if(tweens_, Gone);
}

bool TweenSystem::IsTweening(const void* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& tween) { return !Gone(tween) && tween->Involves(target); });
}

int TweenSystem::KillAll(const void* target) {
  int killed = 0;
  // Killing runs OnKill, which may add tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    const std::shared_ptr<Detail::TweenCore> tween = tweens_[i];
    if (Gone(tween)) continue;
    // A sequence that matches counts as one and its children die with it uncounted; otherwise the
    // search goes on inside it. A null target matches nothing.
    if (target && tween->Settings.Target == target) {
      tween->Kill();
      ++killed;
    } else {
      killed += tween->KillDriven(target);
    }
  }
  Sweep();
  return killed;
}

int TweenSystem::KillAll() {
  int killed = 0;
  // The size is read again each round, so tweens added by an OnKill are killed and counted too.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    const std::shared_ptr<Detail::TweenCore> tween = tweens_[i];
    if (Gone(tween)) continue;
    tween->Kill();
    ++killed;
  }
  Sweep();
  return killed;
}

int TweenSystem::Count() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !Gone(t); }));
}

}  // namespace Engine
