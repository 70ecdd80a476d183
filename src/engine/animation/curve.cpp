/*
 * Evaluates keyframed curves and converts them to and from JSON. Keys enter through AddKey, also
 * from the constructor and FromJson, and its sorted insertion is what the binary searches rely on.
 * Evaluate first folds a time outside the keys back into their range, then answers the ends itself
 * and leaves only times strictly between the first and last key to EvaluateInside.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/failure.h"
#include "engine/core/math.h"

namespace Engine {
namespace {

// Indexed by the value of CurveWrap for both reading and writing, so the two orders must change
// together.
constexpr std::array<const char*, 3> kWrapNames = {"clamp", "loop", "pingpong"};

// A missing field means Clamp, but a field that is present must hold one of the names; null or a
// number throws.
CurveWrap ReadWrap(const nlohmann::json& json, const char* field) {
  const auto found = json.find(field);
  if (found == json.end()) return CurveWrap::Clamp;
  if (found->is_string()) {
    const auto& name = found->get_ref<const std::string&>();
    for (size_t i = 0; i < kWrapNames.size(); ++i) {
      // The names stand in the order of the wraps, so an index into them is a wrap.
      // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange)
      if (name == kWrapNames[i]) return static_cast<CurveWrap>(i);
    }
  }
  throw FormatError(std::string("Curve \"") + field + "\" must be \"clamp\", \"loop\" or \"pingpong\", not " +
                    found->dump());
}

Keyframe ReadKey(const nlohmann::json& json) {
  // The shape is settled before any element is read. With two numbers the tangents keep their
  // default of 0.
  const bool shaped = json.is_array() && (json.size() == 2 || json.size() == 4) &&
                      std::all_of(json.begin(), json.end(), [](const nlohmann::json& n) { return n.is_number(); });
  if (!shaped) throw FormatError("A curve key must be [time, value] or [time, value, in, out], not " + json.dump());
  Keyframe key{json[0].get<float>(), json[1].get<float>()};
  if (json.size() == 4) {
    key.inTangent = json[2].get<float>();
    key.outTangent = json[3].get<float>();
  }
  return key;
}

/// Maps `time` into [start, start + length] the way `wrap` continues a curve.
float Wrap(CurveWrap wrap, float time, float start, float length) {
  if (wrap == CurveWrap::Loop) return start + Repeat(time - start, length);
  // Ping-pong has a period of twice the length, and its second half runs backwards. With start 0
  // and length 2, time 2.5 gives phase 2.5, folded to 4 - 2.5 = 1.5; Loop would give 0.5.
  float phase = Repeat(time - start, 2 * length);
  if (phase > length) phase = 2 * length - phase;
  return start + phase;
}

}  // namespace

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
  // Insertion keeps keys of equal time in order; curves hold few keys.
  keys_.reserve(keys.size());
  for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero; the slope is then 0 and the two keys form a jump.
  const float slope = t0 == t1 ? 0 : (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0}, {t1, v1}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const float first = keys_.front().time, last = keys_.back().time, length = last - first;
  // A single key, or keys all at one time, have no length to repeat over, and an infinite or NaN
  // time cannot be folded. Such times go straight to the end tests.
  if (length > 0 && std::isfinite(time)) {
    if (time < first && preWrap_ != CurveWrap::Clamp) time = Wrap(preWrap_, time, first, length);
    if (time > last && postWrap_ != CurveWrap::Clamp) time = Wrap(postWrap_, time, first, length);
  }
  // Written as a negation so that NaN also lands here and gets the first key's value.
  if (!(time > first)) return keys_.front().value;
  if (time >= last) return keys_.back().value;
  return EvaluateInside(time);
}

// Needs first < time < last. Then the search finds a key that is neither the first nor past the
// end, and `span` is above zero even among keys of equal time.
float AnimationCurve::EvaluateInside(float time) const {
  const auto after =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& a = *(after - 1);
  const Keyframe& b = *after;
  const float span = b.time - a.time;
  const float s = (time - a.time) / span, s2 = s * s, s3 = s2 * s;
  // Tangents are per unit of time while `s` runs from 0 to 1, hence the factor `span`. From value
  // 0 to 10 with flat tangents, s = 0.25 gives (3 * 0.0625 - 2 * 0.015625) * 10 = 1.5625.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (3 * s2 - 2 * s3) * b.value +
         (s3 - s2) * span * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
  // Finds the first later key: adding time 1 to keys at 0, 1, 1, 2 returns index 3. Keys from
  // there on move up by one.
  const auto at =
      std::upper_bound(keys_.begin(), keys_.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= static_cast<int>(keys_.size())) {
    throw RangeError("Curve key " + std::to_string(index) + " of " + std::to_string(keys_.size()));
  }
  keys_.erase(keys_.begin() + index);
}

nlohmann::json AnimationCurve::ToJson() const {
  nlohmann::json keys = nlohmann::json::array();
  for (const Keyframe& key : keys_) keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
  return {{"keys", std::move(keys)},
          {"pre", kWrapNames[static_cast<size_t>(preWrap_)]},
          {"post", kWrapNames[static_cast<size_t>(postWrap_)]}};
}

AnimationCurve AnimationCurve::FromJson(const nlohmann::json& json) {
  if (!json.is_object()) throw FormatError("A curve must be an object, not " + json.dump());
  const auto keys = json.find("keys");
  if (keys == json.end() || !keys->is_array()) throw FormatError("A curve needs a \"keys\" array");
  std::vector<Keyframe> read;
  for (const auto& key : *keys) read.push_back(ReadKey(key));
  // The constructor sorts, so the file may list its keys in any order.
  AnimationCurve curve(read);
  curve.preWrap_ = ReadWrap(json, "pre");
  curve.postWrap_ = ReadWrap(json, "post");
  return curve;
}

}  // namespace Engine
