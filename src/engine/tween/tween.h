#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/animation/curve.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace Engine {

/// The value types a tween can drive.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
                    std::same_as<T, Vector4> || std::same_as<T, Color> || std::same_as<T, Quaternion>;

/// The ease of a value tween until `SetEase`; sequences start Linear.
inline constexpr Ease kDefaultTweenEase = Ease::OutQuad;

/// A handle to a tween made by a `TweenSystem`; copies share the tween. Settings take effect when the tween begins
/// (after its delay) and belong before that; a tween in a sequence must be set up before it is added. Setters throw
/// NullError on an empty handle; controls and queries do nothing on one, or on a tween that has ended.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<Detail::TweenCore> core) : core_(std::move(core)) {}

  /// Neither killed nor complete. A top-level tween is killed once complete, so for it a false here is final.
  bool IsActive() const { return core_ && !core_->IsDead() && !core_->IsComplete(); }
  bool IsPlaying() const { return IsActive() && !core_->Paused; }
  bool IsComplete() const { return core_ && core_->IsComplete(); }
  /// Seconds since creation, the delay included.
  float Elapsed() const { return core_ ? core_->Elapsed() : 0; }
  /// One loop, in seconds; for a speed-based tween the speed until it begins.
  float Duration() const { return core_ ? core_->Settings.Duration : 0; }
  int CompletedLoops() const { return core_ ? core_->CompletedLoops() : 0; }

  Tween& SetEase(Ease ease);
  /// The curve maps progress over [0, 1] to the blend between start and end.
  Tween& SetEase(AnimationCurve curve);
  /// Throws ArgumentError below 0.
  Tween& SetDelay(float seconds);
  /// `count` -1 loops without end. Throws ArgumentError for 0 or below -1.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// The end becomes an offset from the start (for rotations, a turn in the start's frame).
  Tween& SetRelative(bool relative = true);
  /// The duration given is a speed in units per second (degrees for rotations); the duration follows from the
  /// distance when the tween begins.
  Tween& SetSpeedBased(bool speedBased = true);
  /// Runs on real time, so it plays on while the game is paused.
  Tween& SetUnscaledTime(bool unscaled = true);
  /// A key for `TweenSystem::IsTweening` and `KillAll`; usually the object driven.
  Tween& SetTarget(const void* target);
  /// Kills the tween, without touching its setter again, once `owner` has expired. Checked each tick.
  Tween& SetLink(std::weak_ptr<const void> owner);
  /// Keys the tween to `owner` and links it to `owner`'s life.
  template <class T>
  Tween& SetTarget(const std::shared_ptr<T>& owner) {
    SetTarget(static_cast<const void*>(owner.get()));
    return SetLink(owner);
  }

  /// Once, when the delay has passed and the start value has been read.
  Tween& OnStart(std::function<void()> callback);
  /// After each change of value.
  Tween& OnUpdate(std::function<void()> callback);
  /// At the end of each loop.
  Tween& OnStepComplete(std::function<void()> callback);
  /// At the end of the last loop. A top-level tween is then killed.
  Tween& OnComplete(std::function<void()> callback);
  /// When the tween leaves for good: killed, completed, or its link expired.
  Tween& OnKill(std::function<void()> callback);

  // Controls. Tweens in a sequence follow the sequence and ignore all but Kill.
  void Pause();
  void Play();
  /// Back to the start value and the beginning of the delay, playing.
  void Restart();
  /// Jumps to the end value, firing the callbacks left, and kills. Ignored for endless loops.
  void Complete();
  void Kill();

  bool operator==(const Tween& other) const { return core_ == other.core_; }

 protected:
  Detail::TweenCore& Core() const;

  std::shared_ptr<Detail::TweenCore> core_;
  friend class Sequence;
};

}  // namespace Engine
