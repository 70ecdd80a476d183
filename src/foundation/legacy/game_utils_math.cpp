/*
 * Computes time-based blend factors, angles, easing curves, rectangles and partial position
 * changes. The time factors read the engine clock when `deltaTime` is -1 or less, and the two
 * position setters write to their transform. An empty optional keeps the current component.
 */
#include "foundation/legacy/game_utils_math.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace GameUtils {

float LerpTimeFactor(float changeRate, float refFPS, float deltaTime) {
  if (refFPS <= -1) refFPS = referenceFPS;
  if (changeRate <= 0) return 0;
  if (changeRate >= 1) return 1;
  if (deltaTime <= -1) deltaTime = Engine::Time::DeltaTime();
  // Compounds the rate over the reference frames that passed: rate 0.5 at 60 FPS over 1/30 s spans
  // two frames, so 1 - 0.5^2 = 0.75, as two steps of 1/60 s would reach. The early returns keep
  // the base between 0 and 1.
  return 1 - std::pow(1 - changeRate, refFPS * deltaTime);
}

float ScaleTimeFactor(float minFactor, float maxFactor, float /*refFPS*/, float deltaTime) {
  if (deltaTime <= -1) deltaTime = Engine::Time::DeltaTime();
  return Engine::Clamp(deltaTime * static_cast<float>(referenceFPS), minFactor, maxFactor);
}

bool IsDiffSign(float a, float b, float threshold) {
  // The threshold applies to `b` alone: a `b` this close to zero counts as having no sign.
  if (std::abs(b) < threshold) return false;
  return (a > 0 && b < 0) || (a < 0 && b > 0);
}

float SafeAtan2(float y, float x, float magnitude) {
  // Parts below a fiftieth of the caller's magnitude count as no direction: with 100, x = 1 and y
  // = 1 give 0, while x = 3 goes on to atan2.
  if (magnitude > 50 * std::abs(x) && magnitude > 50 * std::abs(y)) return 0;
  return std::atan2(y, x);
}

float Angle(Engine::Vector2 direction) {
  // With x as the first argument the angle runs clockwise from +y: (1, 0) gives 90, and (-1, 0)
  // gives -90, which becomes 270.
  float degrees = glm::degrees(std::atan2(direction.x, direction.y));
  if (direction.x < 0) degrees += 360;
  return degrees;
}

float StandardizeAngle(float degrees) {
  degrees = std::fmod(degrees, 360.0F);
  if (degrees < 0) degrees += 360;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which this brings back to 0
  // so the result stays below 360.
  return degrees >= 360 ? degrees - 360 : degrees;
}

// fmod keeps the sign of its first argument, so adding `m` and reducing again lifts negatives:
// Mod(-1, 5) is fmod(-1 + 5, 5) = 4.
float Mod(float x, float m) { return std::fmod(std::fmod(x, m) + m, m); }

float EaseSigmoid(float t, float steepness, float center) {
  const auto logistic = [&](float at) { return 1 / (1 + std::exp(-steepness * (at - center))); };
  // The logistic curve only approaches 0 and 1, so its values at both ends rescale it to give
  // exactly 0 at t = 0 and 1 at t = 1. `steepness` must not be 0, or both ends coincide.
  const float low = logistic(0), high = logistic(1);
  return (logistic(t) - low) / (high - low);
}

float EasePower(float t, float power) {
  // Meant for `t` from 0 to 1: with power 2, t = 0.25 gives 0.0625 / (0.0625 + 0.5625) = 0.1.
  const float rising = std::pow(t, power);
  return rising / (rising + std::pow(1 - t, power));
}

Engine::Rect ScaleRect(Engine::Rect rect, float scaleX, float scaleY) {
  // NaN stands for a vertical scale that was not given, making the scaling uniform.
  if (std::isnan(scaleY)) scaleY = scaleX;
  const Engine::Vector2 center = rect.Center();
  const Engine::Vector2 size{rect.width * scaleX, rect.height * scaleY};
  return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

Engine::Rect MinMaxRect(Engine::Vector2 a, Engine::Vector2 b) {
  return Engine::Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

Engine::Rect TransformRect(Engine::Rect rect, const Engine::Transform& transform) {
  const Engine::Vector2 corners[] = {
      rect.Min(), {rect.x + rect.width, rect.y}, rect.Max(), {rect.x, rect.y + rect.height}};
  // Opposite infinities let the first corner set both bounds. All four corners are moved, because
  // after a rotation any of them can be the outermost.
  Engine::Vector2 low(INFINITY), high(-INFINITY);
  for (const Engine::Vector2 corner : corners) {
    const Engine::Vector3 moved = transform.TransformPoint({corner, 0});
    low = glm::min(low, Engine::Vector2(moved));
    high = glm::max(high, Engine::Vector2(moved));
  }
  return Engine::Rect::FromCorners(low, high);
}

Engine::Rect Union(Engine::Rect a, Engine::Rect b) {
  return Engine::Rect::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Engine::Vector3 SetV3xyz(Engine::Vector3 value, std::optional<float> x, std::optional<float> y,
                         std::optional<float> z) {
  return {x.value_or(value.x), y.value_or(value.y), z.value_or(value.z)};
}

Engine::Vector2 SetV2xy(Engine::Vector2 value, std::optional<float> x, std::optional<float> y) {
  return {x.value_or(value.x), y.value_or(value.y)};
}

void SetLocalPosVals(Engine::Transform& transform, std::optional<float> x, std::optional<float> y,
                     std::optional<float> z) {
  transform.SetLocalPosition(SetV3xyz(transform.LocalPosition(), x, y, z));
}

void SetWorldPosVals(Engine::Transform& transform, std::optional<float> x, std::optional<float> y,
                     std::optional<float> z) {
  transform.SetPosition(SetV3xyz(transform.Position(), x, y, z));
}

Engine::Vector3 V3RadialClamp(Engine::Vector3 point, Engine::Vector3 center, float radius) {
  const Engine::Vector3 offset = point - center;
  const float distance = glm::length(offset);
  // With a radius of 0 or more, this also catches a point on the centre, so the division below
  // never meets a zero distance.
  if (distance <= radius) return point;
  return center + offset * (radius / distance);
}

}  // namespace GameUtils
