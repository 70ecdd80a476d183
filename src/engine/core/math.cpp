/*
 * Provides small helpers for interpolation, angles, integer conversion and transforms, several of
 * which give a defined answer for degenerate input. The integer conversions all end in
 * TruncateToInt, and the angle helpers wrap through Repeat.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

// Returns the target itself once it is within reach, so steps never overshoot; the voice fades
// depend on this when they compare a gain with 0.
float MoveTowards(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + (target < current ? -maxStep : maxStep);
}

bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 1e-37F);
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to `length` itself, and a length of 0 gives NaN; both
  // come out as 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// The shorter way round, in (-180, 180]: from 10 to 350 wraps to 340 and gives -20.
float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

int TruncateToInt(double value) {
  // Casting NaN or an out-of-range double to int is undefined, so both are dealt with first.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, INT_MIN, INT_MAX));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

Quaternion AngleAxis(float degrees, Vector3 axis) {
  const Vector3 direction = Normalized(axis);
  return direction == Vector3(0) ? Quaternion(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees), direction);
}

Quaternion FromEuler(Vector3 degrees) {
  // The rightmost factor acts first: z, then x, then y. ToEuler takes angles apart in the same
  // order.
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vector3 ToEuler(Quaternion rotation) {
  const glm::mat3 basis = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = Clamp(-basis[2][1], -1.0F, 1.0F);
  // With x near 90 degrees either way, y and z turn about the same axis, so y takes the whole turn
  // and z is 0.
  const bool gimbalLocked = std::abs(sinX) > 0.99999F;
  const Vector3 degrees = glm::degrees(Vector3(
      std::asin(sinX), gimbalLocked ? std::atan2(-basis[0][2], basis[0][0]) : std::atan2(basis[2][0], basis[2][2]),
      gimbalLocked ? 0 : std::atan2(basis[0][1], basis[1][1])));
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return glm::slerp(from, to, Clamp01(t)); }

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4 matrix = glm::mat4_cast(rotation);
  // Scaling the rotation's columns applies scale before rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vector4(position, 1);
  return matrix;
}

}  // namespace Engine
