/*
 * Runs an action later through a routine on the given component, after a time or a number of
 * frames.
 */
#include "foundation/legacy/game_utils_delays.h"

#include "foundation/binding/entity_utils.h"

namespace GameUtils {

namespace {

// The action is taken by value, so it lives in the routine across the waits.
Engine::Routine InvokeAfterFrames(std::function<void()> action, int frames) {
  while (true) {
    co_await Engine::WaitForNextFrame{};
    // The wait comes before the count: 2 frames means wait, 1 left, wait, 0 left, act.
    if (--frames <= 0) break;
  }
  action();
}

}  // namespace

void DelayedActionInvoke(Engine::Component& runner, std::function<void()> action, float delay) {
  Kelvorin::SDK::Utilities::EntityUtils::StartDelayedAction(runner, std::move(action), delay);
}

void DelayedFrameActionInvoke(Engine::Component& runner, std::function<void()> action, int frames) {
  if (frames <= 0) {
    action();
    return;
  }
  runner.StartRoutine(InvokeAfterFrames(std::move(action), frames));
}

void DelayedInvoke(Engine::Component& runner, std::function<void()> action, int frames) {
  DelayedFrameActionInvoke(runner, std::move(action), frames);
}

}  // namespace GameUtils
