/*
 * Small setters that change one part of a colour or transform and keep the rest. A single-axis
 * setter reads the current vector, replaces one component and writes the whole vector back, so
 * each link of a chain sees what the earlier links wrote. Colours are handled by value and come
 * back as new values, while transforms are changed in place and returned by reference.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

// Colour and transform helpers; the transform ones return the transform, so calls chain.
namespace Kelvorin::Extended::Common::Extensions {

// This namespace and the ones below are inline, so naming the enclosing namespace is enough to
// reach their functions.
inline namespace ColorValueExtensions {

/// r, g and b of `value` with the alpha of `color`.
constexpr Engine::Color SetRGB(Engine::Color color, Engine::Color value) { return value.WithAlpha(color.a); }
// The caller's colour is untouched; the result has to be stored to take effect.
constexpr Engine::Color SetAlpha(Engine::Color color, float value) { return color.WithAlpha(value); }

}  // namespace ColorValueExtensions

inline namespace TransformPositionExtensions {

// The other world position helpers end here, so this is the one place where they write to the
// transform.
inline Engine::Transform& SetWorldPosition(Engine::Transform& transform, Engine::Vector3 value) {
  transform.SetPosition(value);
  return transform;
}
// Copies the position first, since the write replaces all three components and y and z must be
// passed back as they were.
inline Engine::Transform& SetWorldPositionX(Engine::Transform& transform, float value) {
  const Engine::Vector3 position = transform.Position();
  return SetWorldPosition(transform, {value, position.y, position.z});
}
inline Engine::Transform& SetWorldPositionY(Engine::Transform& transform, float value) {
  const Engine::Vector3 position = transform.Position();
  return SetWorldPosition(transform, {position.x, value, position.z});
}
inline Engine::Transform& SetWorldPositionZ(Engine::Transform& transform, float value) {
  const Engine::Vector3 position = transform.Position();
  return SetWorldPosition(transform, {position.x, position.y, value});
}
// Relative, unlike the setters: with y at 2, a value of 3 gives 5 and a value of -3 gives -1.
// Calling it twice moves the transform twice.
inline Engine::Transform& AddWorldPositionY(Engine::Transform& transform, float value) {
  return SetWorldPositionY(transform, transform.Position().y + value);
}
// The local counterpart of the world setter above; the three axis helpers below write through it.
inline Engine::Transform& SetLocalPosition(Engine::Transform& transform, Engine::Vector3 value) {
  transform.SetLocalPosition(value);
  return transform;
}
// Reads the local position to match the local write. Taking y and z from the world position here
// would move an object whose parent is not at the origin.
inline Engine::Transform& SetLocalPositionX(Engine::Transform& transform, float value) {
  const Engine::Vector3 position = transform.LocalPosition();
  return SetLocalPosition(transform, {value, position.y, position.z});
}
inline Engine::Transform& SetLocalPositionY(Engine::Transform& transform, float value) {
  const Engine::Vector3 position = transform.LocalPosition();
  return SetLocalPosition(transform, {position.x, value, position.z});
}
inline Engine::Transform& SetLocalPositionZ(Engine::Transform& transform, float value) {
  const Engine::Vector3 position = transform.LocalPosition();
  return SetLocalPosition(transform, {position.x, position.y, value});
}

}  // namespace TransformPositionExtensions

inline namespace TransformResetExtensions {

inline Engine::Transform& ResetLocalPosition(Engine::Transform& transform) {
  transform.SetLocalPosition(Engine::Vector3(0));
  return transform;
}
inline Engine::Transform& ResetLocalRotation(Engine::Transform& transform) {
  // The identity rotation, with the scalar part w as the first argument. In an order that puts x
  // first, the same numbers would mean a half turn about x.
  transform.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
  return transform;
}
inline Engine::Transform& ResetLocalScale(Engine::Transform& transform) {
  // The neutral scale is 1 on each axis; 0 would collapse the object.
  transform.SetLocalScale(Engine::Vector3(1));
  return transform;
}
/// Position, then rotation, then scale.
inline Engine::Transform& ResetLocal(Engine::Transform& transform) {
  return ResetLocalScale(ResetLocalRotation(ResetLocalPosition(transform)));
}

}  // namespace TransformResetExtensions

inline namespace TransformScaleExtensions {

// Keeps y and z, so a scale of (2, 3, 4) with value -1 becomes (-1, 3, 4), which mirrors along x.
inline Engine::Transform& SetLocalScaleX(Engine::Transform& transform, float value) {
  const Engine::Vector3 scale = transform.LocalScale();
  transform.SetLocalScale({value, scale.y, scale.z});
  return transform;
}
inline Engine::Transform& SetLocalScaleY(Engine::Transform& transform, float value) {
  const Engine::Vector3 scale = transform.LocalScale();
  transform.SetLocalScale({scale.x, value, scale.z});
  return transform;
}

}  // namespace TransformScaleExtensions

inline namespace RectTransformExtensions {

inline Engine::RectTransform& SetAnchoredPosition(Engine::RectTransform& transform, Engine::Vector2 value) {
  transform.SetAnchoredPosition(value);
  return transform;
}
// The current y is read while the argument is built, before the write replaces the whole vector.
inline Engine::RectTransform& SetAnchoredPositionX(Engine::RectTransform& transform, float value) {
  return SetAnchoredPosition(transform, {value, transform.AnchoredPosition().y});
}
// Keeps x in the same way, so setting x and then y in a chain leaves both new values in place.
inline Engine::RectTransform& SetAnchoredPositionY(Engine::RectTransform& transform, float value) {
  return SetAnchoredPosition(transform, {transform.AnchoredPosition().x, value});
}

}  // namespace RectTransformExtensions

}  // namespace Kelvorin::Extended::Common::Extensions
