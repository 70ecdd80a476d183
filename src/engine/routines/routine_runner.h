#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/tracked.h"

namespace Engine {

struct RoutineState {
  enum class Wait { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, While, Other };

  Routine::Handle coroutine;
  Component* host = nullptr;
  std::shared_ptr<const Liveness> hostLife;
  Wait wait = Wait::None;
  /// The frame in which the wait began; a frame wait ends in a later frame.
  uint64_t waitFrame = 0;
  double waitEnd = 0;
  std::function<bool()> condition;
  std::weak_ptr<RoutineState> other;
  /// A routine awaited by this one; it dies with this one.
  std::shared_ptr<RoutineState> nested;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;

  ~RoutineState();
};

/// Resumes every started routine at its points of the frame.
class RoutineRunner {
 public:
  static RoutineHandle Start(Component& host, Routine routine);
  static void Stop(const std::shared_ptr<RoutineState>& state);
  static void StopAllOf(const Component& host);

  /// After every `Update`: frame, time and condition waits.
  static void ResumeAfterUpdate();
  /// After rendering: end-of-frame waits.
  static void ResumeAtEndOfFrame();

  static size_t Count();
  /// Ends every routine; for tests and shutdown.
  static void Clear();

  /// The state of the routine running now; nullptr outside one.
  static RoutineState* Current();

 private:
  static void Resume(RoutineState& state);
  static void Finish(RoutineState& state);
  static void Resume(bool endOfFrame);
  static std::shared_ptr<RoutineState> Launch(Component& host, Routine::Handle coroutine);
  friend struct Routine::promise_type;
};

}  // namespace Engine
