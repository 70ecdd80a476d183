/*
 * Moves a tween along its own clock: through the delay, into Begin, then loop by loop through
 * Apply, firing callbacks on the way. Moving back is a separate path that sets the value without
 * them. Kill and ResetTime raise an epoch that a running step compares after its callbacks, so a
 * callback that kills or rewinds the tween stops that step.
 */
#include "engine/tween/tween_core.h"

#include <cmath>
#include <limits>

#include "engine/core/failure.h"
#include "engine/core/math.h"

namespace Engine::Detail {

float TweenCore::TotalDuration() const {
  if (Settings.Loops < 0) return std::numeric_limits<float>::infinity();
  const float length = Settings.Duration;
  return Settings.Delay + (length > kSnap ? length * static_cast<float>(Settings.Loops) : std::max(length, 0.0F));
}

void TweenCore::MoveTo(float time) {
  if (dead_) return;
  if (!(time > 0)) time = 0;
  if (time < elapsed_) return MoveBack(time);
  if (complete_ || (started_ && time == elapsed_)) return;
  const unsigned epoch = epoch_;
  if (!started_) {
    if (time < Settings.Delay) {
      elapsed_ = time;
      return;
    }
    started_ = true;
    // Begin may turn a speed into a duration, so the total and the loop length are read after it.
    Begin();
    if (!Fire(Callbacks.OnStart, epoch)) return;
  }
  const float total = TotalDuration();
  if (time >= total - kSnap) time = total;
  elapsed_ = time;

  const float play = time - Settings.Delay, length = Settings.Duration;
  // Each loop end passed gets its own Apply and step callback. With Duration 1, three loops and
  // play at 2.5, loops 0 and 1 are applied at 1, then loop 2 at 0.5 below.
  for (;;) {
    const bool last = length <= kSnap || (Settings.Loops >= 0 && loopsDone_ + 1 >= Settings.Loops);
    if (length > kSnap && play < static_cast<float>(loopsDone_ + 1) * length - kSnap) break;
    Apply(loopsDone_, std::max(length, 0.0F));
    if (!Current(epoch) || (last && !Fire(Callbacks.OnUpdate, epoch))) return;
    ++loopsDone_;
    if (!Fire(Callbacks.OnStepComplete, epoch)) return;
    if (last) {
      complete_ = true;
      Fire(Callbacks.OnComplete, epoch);
      return;
    }
    BeginLoop();
  }
  Apply(loopsDone_, Clamp(play - static_cast<float>(loopsDone_) * length, 0.0F, length));
  Fire(Callbacks.OnUpdate, epoch);
}

void TweenCore::MoveBack(float time) {
  elapsed_ = time;
  complete_ = false;
  if (!started_) return;
  const float play = std::max(time - Settings.Delay, 0.0F), length = Settings.Duration;
  int loop = 0;
  if (length > kSnap) {
    loop = FloorToInt(play / length);
    if (Settings.Loops >= 0) loop = Clamp(loop, 0, Settings.Loops - 1);
  }
  loopsDone_ = loop;
  Apply(loop, length > kSnap ? Clamp(play - static_cast<float>(loop) * length, 0.0F, length) : 0);
}

void TweenCore::ResetTime() {
  ++epoch_;
  elapsed_ = 0;
  loopsDone_ = 0;
  complete_ = false;
}

void TweenCore::Rewind() {
  ResetTime();
  // The tween stays started, so its start value is not read again; before the first start there is
  // none to restore.
  if (started_) Apply(0, 0);
}

bool TweenCore::KeepIfLinked() {
  if (LinkBroken()) Kill();
  return !dead_;
}

void TweenCore::Restart() {
  if (Nested || !KeepIfLinked()) return;
  Paused = false;
  Rewind();
}

void TweenCore::Finish() {
  if (Nested || Settings.Loops < 0 || !KeepIfLinked()) return;
  MoveTo(std::numeric_limits<float>::max());
  // A callback may have restarted the tween on the way, and then it must live on.
  if (complete_) Kill();
}

void TweenCore::Kill() {
  if (dead_) return;
  // Marked dead first, so a Kill from inside OnKill returns at once.
  dead_ = true;
  ++epoch_;
  const auto onKill = Callbacks.OnKill;
  if (onKill) Guarded(onKill);
}

float TweenCore::Progress(int loop, float local) const {
  float t = Settings.Duration > kSnap ? local / Settings.Duration : 1;
  // Flipped before easing, so an odd loop retraces the same curve: 0.25 becomes 0.75.
  if (Settings.Loop == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  return Settings.Curve ? Settings.Curve->Evaluate(t) : Evaluate(Settings.Shape, t);
}

bool TweenCore::Fire(const std::function<void()>& callback, unsigned epoch) {
  if (!Current(epoch)) return false;
  if (callback) {
    // A copy, so that a callback may replace itself.
    const auto call = callback;
    Guarded(call);
  }
  return Current(epoch);
}

}  // namespace Engine::Detail
