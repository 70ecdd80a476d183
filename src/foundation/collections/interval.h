#pragma once

namespace Kelvorin::Extended::Common::Data {

/// A float range. Nothing keeps `Min` at or below `Max`.
struct Interval {
  float Min = 0;
  float Max = 0;

  constexpr Interval() = default;
  constexpr Interval(float min, float max) : Min(min), Max(max) {}
  /// From -value to value.
  constexpr explicit Interval(float value) : Min(-value), Max(value) {}

  constexpr float Length() const { return Max - Min; }
  /// Both ends inclusive; false for NaN.
  constexpr bool Contains(float value) const { return Min <= value && value <= Max; }
  /// `Max` above it, else `Min` below it, else the value.
  constexpr float Crop(float value) const {
    if (value > Max) return Max;
    if (value < Min) return Min;
    return value;
  }

  friend constexpr Interval operator+(Interval a, Interval b) { return {a.Min + b.Min, a.Max + b.Max}; }
  friend constexpr Interval operator-(Interval a, Interval b) { return {a.Min - b.Min, a.Max - b.Max}; }
  friend constexpr Interval operator*(Interval a, Interval b) { return {a.Min * b.Min, a.Max * b.Max}; }
  friend constexpr Interval operator/(Interval a, Interval b) { return {a.Min / b.Min, a.Max / b.Max}; }
  friend constexpr Interval operator*(Interval a, float factor) { return {a.Min * factor, a.Max * factor}; }
  friend constexpr Interval operator*(float factor, Interval a) { return a * factor; }
  friend constexpr Interval operator/(Interval a, float divisor) { return {a.Min / divisor, a.Max / divisor}; }
  friend constexpr bool operator==(Interval, Interval) = default;
};

}  // namespace Kelvorin::Extended::Common::Data
