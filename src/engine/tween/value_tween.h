#pragma once

#include <cmath>
#include <functional>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_exponential.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <optional>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace Engine::Detail {

// How each tweenable type blends, adds and measures. The blend is exact at 0 and 1.

template <class T>
T TweenBlend(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}
template <class T>
T TweenAdd(const T& value, const T& by) {
  return value + by;
}
/// `value` moved `times` over the way from `from` to `to`.
template <class T>
T TweenShift(const T& value, const T& from, const T& to, int times) {
  return value + (to - from) * static_cast<float>(times);
}
inline float TweenDistance(float from, float to) { return std::abs(to - from); }
template <glm::length_t N>
float TweenDistance(const glm::vec<N, float>& from, const glm::vec<N, float>& to) {
  return glm::distance(from, to);
}
inline float TweenDistance(Color from, Color to) {
  return glm::distance(Vector4(from.r, from.g, from.b, from.a), Vector4(to.r, to.g, to.b, to.a));
}

// Rotations take the shorter way; relative ends and increments turn in the rotation's own frame.
template <>
inline Quaternion TweenBlend(const Quaternion& from, const Quaternion& to, float t) {
  if (t == 0) return from;
  if (t == 1) return to;
  return glm::slerp(from, to, t);
}
template <>
inline Quaternion TweenAdd(const Quaternion& value, const Quaternion& by) {
  return value * by;
}
template <>
inline Quaternion TweenShift(const Quaternion& value, const Quaternion& from, const Quaternion& to, int times) {
  return value * glm::pow(glm::inverse(from) * to, static_cast<float>(times));
}
/// Degrees.
inline float TweenDistance(const Quaternion& from, const Quaternion& to) {
  const float cosine = Clamp(std::abs(glm::dot(glm::normalize(from), glm::normalize(to))), 0.0F, 1.0F);
  return glm::degrees(2 * std::acos(cosine));
}

/// Drives one value through a setter, from a start read at the first start (or given) to an end.
template <class T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, std::optional<T> from, T end)
      : get_(std::move(get)), set_(std::move(set)), from_(std::move(from)), by_(end) {}

 protected:
  void Begin() override {
    start_ = from_ ? *from_ : get_();
    end_ = Settings.Relative ? TweenAdd(start_, by_) : by_;
    if (Settings.SpeedBased) {
      const float speed = Settings.Duration;
      Settings.Duration = speed > 0 ? TweenDistance(start_, end_) / speed : 0;
    }
  }

  void Apply(int loop, float local) override {
    const float t = Progress(loop, local);
    if (Settings.Loop == LoopType::Incremental && loop > 0) {
      set_(TweenBlend(TweenShift(start_, start_, end_, loop), TweenShift(end_, start_, end_, loop), t));
    } else {
      set_(TweenBlend(start_, end_, t));
    }
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  std::optional<T> from_;
  T by_, start_{}, end_{};
};

}  // namespace Engine::Detail
