#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace Engine::Detail {

/// Tweens and callbacks laid out on one timeline, itself played as a tween. Its duration is the end of its latest
/// tween, callback or interval. Eases and yoyo loops bend or reverse the whole timeline; other loops start it over.
class SequenceCore final : public TweenCore {
 public:
  /// Where the next appended item goes: the end of the timeline.
  float End() const { return Settings.Duration; }
  /// Where the latest tween was put, for joining it.
  float LastStart() const { return lastStart_; }

  /// Throws InvalidOperationError once the sequence has begun or sits in another sequence, NullError without a
  /// tween, InvalidOperationError for a tween that has begun, ended, sits in a sequence or is this one, and
  /// ArgumentError for a negative time or a tween without end or with a speed.
  void Insert(float at, std::shared_ptr<TweenCore> tween);
  void InsertCallback(float at, std::function<void()> callback);
  void Extend(float seconds);
  /// Moves everything later by `seconds`.
  void Prepend(float seconds);

  void Rewind() override;
  void Kill() override;
  bool Involves(const void* target) const override;
  int KillDriven(const void* target) override;

 protected:
  void Apply(int loop, float local) override;
  void BeginLoop() override;

 private:
  struct Item {
    float start, length;
    std::shared_ptr<TweenCore> tween;
  };
  struct Cue {
    float at;
    std::function<void()> call;
  };

  void RequireChangeable(float at) const;
  void Drive(float time);
  void RewindItems();

  std::vector<Item> items_;  // by start
  std::vector<Cue> cues_;    // by time
  float lastStart_ = 0;
  /// Timeline time last driven to; below 0 before the first.
  float position_ = -1;
};

}  // namespace Engine::Detail
