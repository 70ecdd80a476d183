/*
 * Builds a timeline by forwarding each call to the sequence's core, which holds the schedule.
 * Tweens are taken by value and their core is moved into the timeline, and each call returns the
 * sequence so that calls can be chained.
 */
#include "engine/tween/sequence.h"

#include "engine/core/failure.h"
#include "engine/tween/sequence_core.h"

namespace Engine {

Sequence::Sequence(std::shared_ptr<Detail::SequenceCore> core) : Tween(std::move(core)) {}

// The cast is unchecked and relies on the constructor above passing a `SequenceCore` to the base.
Detail::SequenceCore& Sequence::Timeline() const { return static_cast<Detail::SequenceCore&>(Core()); }

Sequence& Sequence::Append(Tween tween) {
  Timeline().Insert(Timeline().End(), std::move(tween.core_));
  return *this;
}

// Differs from `Append` only in placing the tween at `LastStart` instead of `End`.
Sequence& Sequence::Join(Tween tween) {
  Timeline().Insert(Timeline().LastStart(), std::move(tween.core_));
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  Timeline().Insert(at, std::move(tween.core_));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Timeline().Extend(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  Timeline().Prepend(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  Timeline().InsertCallback(Timeline().End(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  Timeline().InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace Engine
