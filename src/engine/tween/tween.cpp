/*
 * Writes what a caller sets on a tween handle straight into the shared core, and passes controls
 * on to it. Setters reach the core through a check that throws on an empty handle, and return the
 * handle for chaining; controls skip an empty handle instead.
 */
#include "engine/tween/tween.h"

#include "engine/core/failure.h"

namespace Engine {

Detail::TweenCore& Tween::Core() const {
  if (!core_) throw NullError("The tween handle is empty");
  return *core_;
}

Tween& Tween::SetEase(Ease ease) {
  Core().Settings.Shape = ease;
  // Progress prefers a curve over Shape, so a curve left here would hide the new ease.
  Core().Settings.Curve.reset();
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  Core().Settings.Curve = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // The negated test refuses NaN as well.
  if (!(seconds >= 0)) throw ArgumentError("A tween's delay cannot be negative");
  Core().Settings.Delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (count == 0 || count < -1) throw ArgumentError("A tween loops at least once, or -1 for without end");
  Core().Settings.Loops = count;
  Core().Settings.Loop = type;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  Core().Settings.Relative = relative;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  Core().Settings.SpeedBased = speedBased;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  // Tick reads this for top-level tweens on each step; a tween in a sequence runs on the
  // sequence's clock.
  Core().Settings.Unscaled = unscaled;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  Core().Settings.Target = target;
  return *this;
}

Tween& Tween::SetLink(std::weak_ptr<const void> owner) {
  Core().Settings.Link = std::move(owner);
  // A weak_ptr that was never set also reads as expired, so this flag tells an unlinked tween from
  // one whose owner is gone.
  Core().Settings.Linked = true;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  Core().Callbacks.OnStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  Core().Callbacks.OnUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  Core().Callbacks.OnStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  Core().Callbacks.OnComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  Core().Callbacks.OnKill = std::move(callback);
  return *this;
}

void Tween::Pause() {
  if (core_ && !core_->Nested) core_->Paused = true;
}

void Tween::Play() {
  if (core_ && !core_->Nested) core_->Paused = false;
}

void Tween::Restart() {
  if (core_) core_->Restart();
}

void Tween::Complete() {
  if (core_) core_->Finish();
}

void Tween::Kill() {
  if (core_) core_->Kill();
}

}  // namespace Engine
