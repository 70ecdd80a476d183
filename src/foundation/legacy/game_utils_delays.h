#pragma once

#include <functional>

#include "engine/scene/component.h"

// Delayed actions run by a routine on the given runner component; the routine ends without running the action
// when the runner's object is destroyed or deactivated first.
namespace GameUtils {

/// After `delay` seconds of game time when `delay` > 0, else after one frame; never inside the call.
void DelayedActionInvoke(Engine::Component& runner, std::function<void()> action, float delay);
/// A count of 0 or less runs the action at once, inside the call; otherwise exactly `frames` frames later.
void DelayedFrameActionInvoke(Engine::Component& runner, std::function<void()> action, int frames);
/// As `DelayedFrameActionInvoke`.
void DelayedInvoke(Engine::Component& runner, std::function<void()> action, int frames);

}  // namespace GameUtils
