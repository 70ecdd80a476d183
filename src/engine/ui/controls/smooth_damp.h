#pragma once

namespace Engine {

/// Moves `current` towards `target` like a critically damped spring that takes about `smoothTime` seconds,
/// carrying `velocity` from call to call. Never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace Engine
