#pragma once

#include "engine/core/math.h"
#include "engine/scene/enum_names.h"
#include "engine/tween/ease.h"

namespace Kelvorin::Extended::Common::Utilities {

/// The easing kinds of the rock components, numbered as scene data stores them. The shapes are the engine's.
// clang-format off
enum class EaseFunc {
  Linear = 0,
  QuadraticEaseIn, QuadraticEaseOut, QuadraticEaseInOut,
  CubicEaseIn, CubicEaseOut, CubicEaseInOut,
  QuarticEaseIn, QuarticEaseOut, QuarticEaseInOut,
  QuinticEaseIn, QuinticEaseOut, QuinticEaseInOut,
  SineEaseIn, SineEaseOut, SineEaseInOut,
  CircularEaseIn, CircularEaseOut, CircularEaseInOut,
  ExponentialEaseIn, ExponentialEaseOut, ExponentialEaseInOut,
  ElasticEaseIn, ElasticEaseOut, ElasticEaseInOut,
  BackEaseIn, BackEaseOut, BackEaseInOut,
  BounceEaseIn, BounceEaseOut, BounceEaseInOut,
};
// clang-format on

/// The engine's shape of the same name.
Engine::Ease ToEase(EaseFunc kind);

/// f_kind(p) for p clamped to [0, 1].
float Interpolate(float p, EaseFunc kind);

/// from + (to - from) * f_kind(clamp(t, 0, d) / d). A duration of 0 or less counts as finished.
float Eased(float from, float to, float t, float d, EaseFunc kind);
Engine::Vector2 Eased(Engine::Vector2 from, Engine::Vector2 to, float t, float d, EaseFunc kind);
Engine::Vector3 Eased(Engine::Vector3 from, Engine::Vector3 to, float t, float d, EaseFunc kind);

/// Euler angles in degrees, each axis eased along the shorter way round.
Engine::Vector3 EasedAngle(Engine::Vector3 from, Engine::Vector3 to, float t, float d, EaseFunc kind);

}  // namespace Kelvorin::Extended::Common::Utilities

namespace Engine {
template <>
struct EnumNames<Kelvorin::Extended::Common::Utilities::EaseFunc> {
  using E = Kelvorin::Extended::Common::Utilities::EaseFunc;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::Linear, "Linear"},
      {E::QuadraticEaseIn, "QuadraticEaseIn"},
      {E::QuadraticEaseOut, "QuadraticEaseOut"},
      {E::QuadraticEaseInOut, "QuadraticEaseInOut"},
      {E::CubicEaseIn, "CubicEaseIn"},
      {E::CubicEaseOut, "CubicEaseOut"},
      {E::CubicEaseInOut, "CubicEaseInOut"},
      {E::QuarticEaseIn, "QuarticEaseIn"},
      {E::QuarticEaseOut, "QuarticEaseOut"},
      {E::QuarticEaseInOut, "QuarticEaseInOut"},
      {E::QuinticEaseIn, "QuinticEaseIn"},
      {E::QuinticEaseOut, "QuinticEaseOut"},
      {E::QuinticEaseInOut, "QuinticEaseInOut"},
      {E::SineEaseIn, "SineEaseIn"},
      {E::SineEaseOut, "SineEaseOut"},
      {E::SineEaseInOut, "SineEaseInOut"},
      {E::CircularEaseIn, "CircularEaseIn"},
      {E::CircularEaseOut, "CircularEaseOut"},
      {E::CircularEaseInOut, "CircularEaseInOut"},
      {E::ExponentialEaseIn, "ExponentialEaseIn"},
      {E::ExponentialEaseOut, "ExponentialEaseOut"},
      {E::ExponentialEaseInOut, "ExponentialEaseInOut"},
      {E::ElasticEaseIn, "ElasticEaseIn"},
      {E::ElasticEaseOut, "ElasticEaseOut"},
      {E::ElasticEaseInOut, "ElasticEaseInOut"},
      {E::BackEaseIn, "BackEaseIn"},
      {E::BackEaseOut, "BackEaseOut"},
      {E::BackEaseInOut, "BackEaseInOut"},
      {E::BounceEaseIn, "BounceEaseIn"},
      {E::BounceEaseOut, "BounceEaseOut"},
      {E::BounceEaseInOut, "BounceEaseInOut"},
  };
};
}  // namespace Engine
