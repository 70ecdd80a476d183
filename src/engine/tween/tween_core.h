#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/animation/curve.h"
#include "engine/tween/ease.h"

namespace Engine {

/// What a tween does at the end of each loop but the last: start over, play backwards, or start over from where it
/// ended (for a sequence, the same as starting over).
enum class LoopType { Restart, Yoyo, Incremental };

namespace Detail {

struct TweenSettings {
  float Delay = 0;
  /// One loop, in seconds; for a speed-based tween the speed in units (degrees for rotations) per second until it
  /// starts.
  float Duration = 0;
  /// -1 loops without end.
  int Loops = 1;
  LoopType Loop = LoopType::Restart;
  Ease Shape = Ease::Linear;
  /// Used instead of `Shape` when present; read over [0, 1].
  std::optional<AnimationCurve> Curve;
  bool Relative = false, SpeedBased = false, Unscaled = false;
  const void* Target = nullptr;
  std::weak_ptr<const void> Link;
  bool Linked = false;
};

struct TweenCallbacks {
  std::function<void()> OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill;
};

/// Timing shared by value tweens and sequences. A tween's time runs from 0 at creation through its delay, then
/// `Loops` rounds of `Duration`. Callbacks run guarded; a callback that kills, restarts or rewinds its tween ends that
/// tween's step.
class TweenCore {
 public:
  /// Times this close to the end of a loop reach it, so frame steps that add up to the duration finish on that frame.
  /// A loop no longer than this plays as a single step, whatever the loop count.
  static constexpr float kSnap = 1e-5F;

  virtual ~TweenCore() = default;

  TweenSettings Settings;
  TweenCallbacks Callbacks;
  bool Paused = false;
  /// Driven by a sequence rather than by the tween system.
  bool Nested = false;

  float Elapsed() const { return elapsed_; }
  int CompletedLoops() const { return loopsDone_; }
  bool IsStarted() const { return started_; }
  bool IsComplete() const { return complete_; }
  bool IsDead() const { return dead_; }
  bool LinkBroken() const { return Settings.Linked && Settings.Link.expired(); }
  /// Delay plus all loops; infinite for endless loops.
  float TotalDuration() const;

  /// Goes to `time` since creation. Forward, it begins the tween and fires the callbacks met on the way; backward
  /// (under a sequence playing in reverse) it only sets values.
  void MoveTo(float time);
  void Advance(float delta) { MoveTo(elapsed_ + delta); }
  /// Back to time 0 without callbacks. Values return to their start if the tween had begun; it does not begin again.
  virtual void Rewind();
  /// Plays from time 0 again.
  void Restart();
  /// Jumps to the end, firing what is left, then kills. Does nothing for endless loops.
  void Finish();
  /// Ends the tween for good and fires OnKill, once.
  virtual void Kill();
  /// Kills the tween if its link is broken; answers whether it lives.
  bool KeepIfLinked();

  /// Whether this tween, or one it drives, is alive and keyed to `target`.
  virtual bool Involves(const void* target) const { return !dead_ && target && Settings.Target == target; }
  /// Kills the tweens this one drives that are keyed to `target` and answers how many.
  virtual int KillDriven(const void* /*target*/) { return 0; }

 protected:
  /// At the first start, after the delay: capture start values, settle a speed into a duration.
  virtual void Begin() {}
  /// Sets the state for `local` seconds into loop `loop`.
  virtual void Apply(int loop, float local) = 0;
  /// Between loops, after the one before has been applied at its end.
  virtual void BeginLoop() {}

  /// Eased progress of loop `loop` at `local` seconds; Yoyo runs odd loops backwards.
  float Progress(int loop, float local) const;
  unsigned Epoch() const { return epoch_; }
  /// False when the tween was killed, restarted or rewound since `epoch`.
  bool Current(unsigned epoch) const { return !dead_ && epoch_ == epoch; }
  /// Runs `callback` guarded unless the tween is no longer `Current`. False when the tween was killed, restarted or
  /// rewound since `epoch`.
  bool Fire(const std::function<void()>& callback, unsigned epoch);
  /// Rewinds the clock only.
  void ResetTime();

 private:
  void MoveBack(float time);

  float elapsed_ = 0;
  int loopsDone_ = 0;
  bool started_ = false, complete_ = false, dead_ = false;
  unsigned epoch_ = 0;
};

}  // namespace Detail
}  // namespace Engine
