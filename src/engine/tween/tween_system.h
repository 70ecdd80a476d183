#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace Engine {

/// Owns the running tweens and moves them on once a frame. Tweens and callbacks may make, kill or control tweens
/// at any time; a tween made during a tick first moves on the next one. Exceptions from callbacks are reported and
/// end only that call; one from a getter or setter is reported and kills its tween.
class TweenSystem {
 public:
  TweenSystem() = default;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  /// The one the engine loop ticks.
  static TweenSystem& Main();

  /// Drives a value from what `get` reads when the tween begins to `end` over `duration` seconds. Throws NullError
  /// without a getter or setter and ArgumentError for a negative duration.
  template <Tweenable T>
  Tween To(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set, T end,
           float duration);
  /// Drives a value from `start` to `end`; `start` is first set when the tween begins.
  template <Tweenable T>
  Tween FromTo(std::type_identity_t<std::function<void(T)>> set, T start, T end, float duration);
  /// An empty sequence, already running: it begins on the next tick, so build it before then.
  Sequence CreateSequence();

  /// Moves each tween on by `gameDelta`, or `realDelta` if it runs unscaled. Negative deltas count as 0, so game
  /// tweens stand still while the game is paused. Throws InvalidOperationError from inside a tick.
  void Tick(float gameDelta, float realDelta);

  /// Whether a live tween, or a tween inside a live sequence, is keyed to `target`.
  bool IsTweening(const void* target) const;
  /// Kills every tween keyed to `target`, inside sequences too, and answers how many.
  int KillAll(const void* target);
  /// Kills every tween and answers how many top-level tweens there were.
  int KillAll();
  /// Live top-level tweens, paused ones included; a sequence counts as one.
  int Count() const;

 private:
  Tween Add(std::shared_ptr<Detail::TweenCore> tween);
  void Sweep();

  std::vector<std::shared_ptr<Detail::TweenCore>> tweens_;
  bool ticking_ = false;
};

}  // namespace Engine
