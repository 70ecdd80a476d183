#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace Engine {

/// A point of a curve. Tangents are value per unit of time: `inTangent` shapes the span before the key, `outTangent`
/// the span after it.
struct Keyframe {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;
  bool operator==(const Keyframe&) const = default;
};

/// How a curve continues before its first key and after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A piecewise cubic Hermite curve through keyframes kept sorted by time. An empty curve is 0 everywhere; a single
/// key makes it constant.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Sorts the keys by time; keys of equal time keep their order, which makes a jump there.
  explicit AnimationCurve(const std::vector<Keyframe>& keys);

  /// A straight line from (t0, v0) to (t1, v1), flat beyond the ends.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /// An S from (t0, v0) to (t1, v1) with flat tangents.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  /// Costs a binary search over the keys.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& Keys() const { return keys_; }
  /// Inserts after any keys of the same time and answers the new key's index.
  int AddKey(Keyframe key);
  /// Throws RangeError for an index outside the keys.
  void RemoveKey(int index);

  CurveWrap PreWrap() const { return preWrap_; }
  void SetPreWrap(CurveWrap wrap) { preWrap_ = wrap; }
  CurveWrap PostWrap() const { return postWrap_; }
  void SetPostWrap(CurveWrap wrap) { postWrap_ = wrap; }

  /// `{"keys": [[time, value, inTangent, outTangent], ...], "pre": "clamp", "post": "pingpong"}`.
  nlohmann::json ToJson() const;
  /// Reads the form `ToJson` writes. A key may leave out both tangents (flat), and "pre"/"post" default to
  /// "clamp". Throws FormatError for anything else.
  static AnimationCurve FromJson(const nlohmann::json& json);

  bool operator==(const AnimationCurve&) const = default;

 private:
  float EvaluateInside(float time) const;

  std::vector<Keyframe> keys_;
  CurveWrap preWrap_ = CurveWrap::Clamp;
  CurveWrap postWrap_ = CurveWrap::Clamp;
};

}  // namespace Engine
