/*
 * Lays child tweens and callbacks out on one timeline and turns the sequence's eased time into a
 * position for each. Building calls pass through one guard, insert in time order and grow the
 * duration. Once it plays, the base class calls Apply, and Drive moves the children and fires the
 * callbacks between the last position and the new one. Its scans rely on both lists staying
 * sorted.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/core/math.h"

namespace Engine::Detail {

void SequenceCore::RequireChangeable(float at) const {
  if (IsStarted() || IsDead()) throw InvalidOperationError("A sequence cannot change once it has begun or ended");
  if (Nested) throw InvalidOperationError("A sequence inside another sequence cannot change");
  if (!(at >= 0)) throw ArgumentError("Sequence times cannot be negative");
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
  RequireChangeable(at);
  if (!tween) throw NullError("No tween to put in the sequence");
  if (tween.get() == this) throw InvalidOperationError("A sequence cannot hold itself");
  if (tween->Nested) throw InvalidOperationError("The tween is already in a sequence");
  if (tween->IsStarted() || tween->IsDead() || tween->Elapsed() > 0) {
    throw InvalidOperationError("A tween that has begun or ended cannot join a sequence");
  }
  if (tween->Settings.Loops < 0) throw ArgumentError("A tween without end cannot join a sequence");
  if (tween->Settings.SpeedBased) throw ArgumentError("A speed-based tween cannot join a sequence");
  // The length is fixed here, so it must come after the checks that rule out endless and
  // speed-based tweens. A delay of 0.5 and three loops of 2 s give 6.5; placed at 1, the tween
  // stretches the timeline to at least 7.5.
  const float length = tween->TotalDuration();
  tween->Nested = true;
  // Equal starts keep the order they were added in, so the later one writes last when playing
  // forward.
  const auto place =
      std::upper_bound(items_.begin(), items_.end(), at, [](float t, const Item& i) { return t < i.start; });
  items_.insert(place, {at, length, std::move(tween)});
  lastStart_ = at;
  Settings.Duration = std::max(Settings.Duration, at + length);
}

void SequenceCore::InsertCallback(float at, std::function<void()> callback) {
  RequireChangeable(at);
  const auto place = std::upper_bound(cues_.begin(), cues_.end(), at, [](float t, const Cue& c) { return t < c.at; });
  cues_.insert(place, {at, std::move(callback)});
  Settings.Duration = std::max(Settings.Duration, at);
}

void SequenceCore::Extend(float seconds) {
  RequireChangeable(seconds);
  Settings.Duration += seconds;
}

void SequenceCore::Prepend(float seconds) {
  RequireChangeable(seconds);
  for (Item& item : items_) item.start += seconds;
  for (Cue& cue : cues_) cue.at += seconds;
  lastStart_ += seconds;
  Settings.Duration += seconds;
}

// With Duration 4 and a linear ease, local 1 drives to 1 in loop 0 but to 3 in a yoyo loop 1, so
// odd loops run the timeline backwards.
void SequenceCore::Apply(int loop, float local) { Drive(Progress(loop, local) * Settings.Duration); }

void SequenceCore::Drive(float time) {
  const unsigned epoch = Epoch();
  if (time >= position_) {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (time < items_[i].start) break;
      const std::shared_ptr<TweenCore> tween = items_[i].tween;
      if (!tween->KeepIfLinked()) continue;
      tween->MoveTo(std::min(time - items_[i].start, items_[i].length));
      // A callback in the child may have rewound this sequence; going on would overwrite the
      // position that rewind set.
      if (!Current(epoch)) return;
    }
    for (size_t i = 0; i < cues_.size() && cues_[i].at <= time; ++i) {
      // The position starts at -1, so a callback at 0 still fires on the first pass.
      if (cues_[i].at > position_ && !Fire(cues_[i].call, epoch)) return;
    }
  } else {
    // Last to first, so where two children drive the same value, the earlier one has the final
    // say.
    for (size_t i = items_.size(); i-- > 0;) {
      const std::shared_ptr<TweenCore> tween = items_[i].tween;
      if (!tween->IsStarted() || !tween->KeepIfLinked()) continue;
      tween->MoveTo(Clamp(time - items_[i].start, 0.0F, items_[i].length));
      if (!Current(epoch)) return;
    }
    for (size_t i = cues_.size(); i > 0 && cues_[i - 1].at >= time; --i) {
      if (cues_[i - 1].at < position_ && !Fire(cues_[i - 1].call, epoch)) return;
    }
  }
  position_ = time;
}

void SequenceCore::RewindItems() {
  for (size_t i = items_.size(); i-- > 0;) {
    if (items_[i].tween->KeepIfLinked()) items_[i].tween->Rewind();
  }
  position_ = -1;
}

void SequenceCore::BeginLoop() {
  // Yoyo leaves the children where the loop ended, since the next loop plays back from there.
  if (Settings.Loop != LoopType::Yoyo) RewindItems();
}

void SequenceCore::Rewind() {
  ResetTime();
  RewindItems();
}

void SequenceCore::Kill() {
  if (IsDead()) return;
  // The sequence is dead before its children are killed, so a Kill on it from a child's OnKill
  // returns at once.
  TweenCore::Kill();
  for (const Item& item : items_) item.tween->Kill();
}

bool SequenceCore::Involves(const void* target) const {
  if (TweenCore::Involves(target)) return true;
  return !IsDead() &&
         std::any_of(items_.begin(), items_.end(), [&](const Item& i) { return i.tween->Involves(target); });
}

int SequenceCore::KillDriven(const void* target) {
  int killed = 0;
  for (const Item& item : items_) {
    if (item.tween->IsDead()) continue;
    if (target && item.tween->Settings.Target == target) {
      item.tween->Kill();
      ++killed;
    } else {
      killed += item.tween->KillDriven(target);
    }
  }
  return killed;
}

}  // namespace Engine::Detail
