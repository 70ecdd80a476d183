#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

// Plain float records of the engine's colour, vector and rotation, for stored forms that cannot hold those types.

struct SerializableColor {
  float r = 0, g = 0, b = 0, a = 0;

  SerializableColor() = default;
  SerializableColor(Engine::Color color) : r(color.r), g(color.g), b(color.b), a(color.a) {}
  /// Each byte becomes its share of 255.
  SerializableColor(Engine::Color32 color) : SerializableColor(color.ToColor()) {}

  Engine::Color ToColor() const { return {r, g, b, a}; }
  operator Engine::Color() const { return ToColor(); }
  /// "Color(r, g, b, a)".
  std::string ToString() const;
  bool operator==(const SerializableColor&) const = default;
};

struct SerializableVector3 {
  float x = 0, y = 0, z = 0;

  SerializableVector3() = default;
  SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}
  SerializableVector3(Engine::Vector2 vector) : x(vector.x), y(vector.y) {}
  SerializableVector3(Engine::Vector3 vector) : x(vector.x), y(vector.y), z(vector.z) {}
  /// Red, green and blue as x, y and z; the alpha is dropped.
  explicit SerializableVector3(Engine::Color color) : x(color.r), y(color.g), z(color.b) {}

  Engine::Vector3 ToVector3() const { return {x, y, z}; }
  Engine::Vector2 ToVector2() const { return {x, y}; }
  /// x, y and z as red, green and blue, opaque.
  Engine::Color ToColor() const { return {x, y, z, 1}; }
  operator Engine::Vector3() const { return ToVector3(); }
  operator Engine::Vector2() const { return ToVector2(); }
  /// "[x, y, z]".
  std::string ToString() const;
  bool operator==(const SerializableVector3&) const = default;
};

struct SerializableQuaternion {
  float x = 0, y = 0, z = 0, w = 0;

  SerializableQuaternion() = default;
  SerializableQuaternion(Engine::Quaternion rotation) : x(rotation.x), y(rotation.y), z(rotation.z), w(rotation.w) {}

  /// Components in the engine's own order: w first.
  Engine::Quaternion ToQuaternion() const { return {w, x, y, z}; }
  operator Engine::Quaternion() const { return ToQuaternion(); }
  bool operator==(const SerializableQuaternion&) const = default;
};
