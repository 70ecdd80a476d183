#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/serializer.h"

namespace Engine {

/// A curve field reads the form `AnimationCurve::ToJson` writes; a mistake throws FormatError naming the field.
template <>
struct Serializer<AnimationCurve> {
  static void Read(const Json& json, AnimationCurve& value, LoadContext& context);
  static Json Write(const AnimationCurve& value) { return value.ToJson(); }
  static void Remap(AnimationCurve&, const CloneMap&) {}
};

}  // namespace Engine
