#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/transform.h"

// Smoothing factors and small geometry of the older code. Float arithmetic throughout.
namespace GameUtils {

/// The frame rate the smoothing factors are tuned for.
inline constexpr int referenceFPS = 60;

/// The share of the remaining distance to cover this frame when `changeRate` per reference frame is wanted:
/// 1 - (1 - changeRate)^(refFPS * deltaTime). A rate of 0 or less gives 0, 1 or more gives 1; `refFPS` of -1 or
/// less means `referenceFPS`, `deltaTime` of -1 or less the current frame's game step.
float LerpTimeFactor(float changeRate, float refFPS = -1, float deltaTime = -1);
/// deltaTime * referenceFPS, clamped to [minFactor, maxFactor] (the lower bound tested first); `deltaTime` of -1
/// or less means the current frame's game step. `refFPS` is not used.
float ScaleTimeFactor(float minFactor, float maxFactor, float refFPS = -1, float deltaTime = -1);

/// False when |b| is below `threshold`; else whether a and b have opposite strict signs.
bool IsDiffSign(float a, float b, float threshold);
/// 0 when `magnitude` exceeds 50 times both |x| and |y|; else atan2(y, x).
float SafeAtan2(float y, float x, float magnitude);
/// atan2(x, y) in degrees, plus 360 when x < 0.
float Angle(Engine::Vector2 direction);
/// Into [0, 360) by steps of 360.
float StandardizeAngle(float degrees);
/// ((x mod m) + m) mod m.
float Mod(float x, float m);
/// The logistic curve 1 / (1 + e^(-steepness (t - center))), rescaled so that 0 gives 0 and 1 gives 1.
float EaseSigmoid(float t, float steepness, float center = 0.5F);
/// t^p / (t^p + (1 - t)^p).
float EasePower(float t, float power);

/// Scaled about its centre; a `scaleY` that is no number takes `scaleX`.
Engine::Rect ScaleRect(Engine::Rect rect, float scaleX, float scaleY = NAN);
/// From two corners in any order.
Engine::Rect MinMaxRect(Engine::Vector2 a, Engine::Vector2 b);
/// The upright rectangle around the corners of `rect` moved through `transform` (x and y of world space).
Engine::Rect TransformRect(Engine::Rect rect, const Engine::Transform& transform);
/// The smallest rectangle holding both.
Engine::Rect Union(Engine::Rect a, Engine::Rect b);

Engine::Vector3 SetV3xyz(Engine::Vector3 value, std::optional<float> x, std::optional<float> y = {},
                         std::optional<float> z = {});
Engine::Vector2 SetV2xy(Engine::Vector2 value, std::optional<float> x, std::optional<float> y = {});
void SetLocalPosVals(Engine::Transform& transform, std::optional<float> x, std::optional<float> y = {},
                     std::optional<float> z = {});
void SetWorldPosVals(Engine::Transform& transform, std::optional<float> x, std::optional<float> y = {},
                     std::optional<float> z = {});
/// A point farther than `radius` from `center` moved onto the sphere of that radius.
Engine::Vector3 V3RadialClamp(Engine::Vector3 point, Engine::Vector3 center, float radius);

}  // namespace GameUtils
