#pragma once

#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace Engine {

namespace Detail {
class SequenceCore;
}

/// A timeline of tweens and callbacks that plays as one tween. Build it before its first tick; afterwards, and for a
/// sequence inside another, changes throw InvalidOperationError. A tween added here leaves the tween system's own
/// list and plays only as part of the sequence; it must not have begun, loop without end, or be speed-based
/// (InvalidOperationError, ArgumentError). A callback on the timeline fires each time play crosses its time, in
/// either direction.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<Detail::SequenceCore> core);

  /// Starts `tween` at the current end.
  Sequence& Append(Tween tween);
  /// Starts `tween` with the latest tween added.
  Sequence& Join(Tween tween);
  /// Starts `tween` `at` seconds into the timeline.
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  /// Moves everything added so far later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  Detail::SequenceCore& Timeline() const;
};

}  // namespace Engine
