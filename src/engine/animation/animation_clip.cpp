/*
 * Holds the curves and timed events of an animation clip, and converts them from and to JSON.
 * `ClipTime` maps playing time to the position at which the curves are sampled. Events are kept
 * sorted and inside the clip's length, so a length has to be set before the events that need it.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/asset_json.h"

namespace Engine {

void AnimationClip::SetLength(float seconds) {
  // Written as a negated comparison so that NaN is refused as well.
  if (!(seconds > 0) || !std::isfinite(seconds))
    throw ArgumentError("clip length must be above 0: length=" + std::to_string(seconds));
  length_ = seconds;
}

void AnimationClip::AddCurve(PropertyBinding target, AnimationCurve curve) {
  curves_.push_back({std::move(target), std::move(curve)});
}

void AnimationClip::AddEvent(ClipEvent event) {
  if (!(event.Time >= 0 && event.Time <= length_))
    throw RangeError("clip event outside the clip: time=" + std::to_string(event.Time) +
                     ", length=" + std::to_string(length_));
  // `upper_bound` lands after events of equal time, which keeps them in the order they were added.
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.Time,
                                   [](float time, const ClipEvent& e) { return time < e.Time; });
  events_.insert(at, std::move(event));
}

float AnimationClip::ClipTime(double seconds, bool loop) const {
  if (loop) {
    // `floor` also wraps negative times: with length 2, 5 s gives 5 - 2 * 2 = 1, and -0.5 s gives
    // -0.5 + 2 = 1.5.
    const double wrapped = seconds - std::floor(seconds / length_) * length_;
    // Narrowing to float can round a value just under the length up to the length itself; the
    // largest float below it keeps the end excluded.
    return std::min(static_cast<float>(wrapped), std::nextafter(length_, 0.0F));
  }
  return static_cast<float>(std::clamp(seconds, 0.0, static_cast<double>(length_)));
}

AnimationClip AnimationClip::FromJson(const Json& json) {
  using namespace AssetJson;
  ExpectObject(json, {"length", "loop", "curves", "events"}, "clip");
  AnimationClip clip;
  clip.loop_ = Boolean(json, "loop", "clip", false);
  for (const Json& entry : List(json, "curves", "clip")) {
    const std::string where = "clip curve";
    ExpectObject(entry, {"path", "component", "field", "axis", "keys"}, where);
    PropertyBinding target{.Path = String(entry, "path", where, ""),
                           .Component = String(entry, "component", where, ""),
                           .Field = String(entry, "field", where),
                           .Axis = Integer(entry, "axis", where, 0)};
    if (!entry.contains("keys")) throw FormatError(where + ": \"keys\" is missing");
    clip.AddCurve(std::move(target), AnimationCurve::FromJson(Json{{"keys", entry["keys"]}}));
  }
  // Curves ending at 0.5 and 2 give a default length of 2. Without keys the default is 0, so a
  // clip with no keys must state its length.
  float latest = 0;
  for (const ClipCurve& curve : clip.curves_)
    if (!curve.Curve.Keys().empty()) latest = std::max(latest, curve.Curve.Keys().back().time);
  const float length = Number(json, "length", "clip", latest);
  if (!(length > 0)) throw FormatError("clip: \"length\" must be above 0, found " + std::to_string(length));
  // Set before the events are read, because `AddEvent` checks against `length_`, which still holds
  // its initial 1 until here.
  clip.length_ = length;
  for (const Json& entry : List(json, "events", "clip")) {
    const std::string where = "clip event";
    ExpectObject(entry, {"time", "component", "method", "argument"}, where);
    ClipEvent event{.Time = Number(entry, "time", where),
                    .Component = String(entry, "component", where, ""),
                    .Method = String(entry, "method", where)};
    if (entry.contains("argument")) event.Argument = entry["argument"];
    // Checked here too so that bad data raises `FormatError`; `AddEvent` would raise `RangeError`.
    if (!(event.Time >= 0 && event.Time <= length))
      throw FormatError(where + ": \"time\" must lie within the clip, found " + entry["time"].dump());
    clip.AddEvent(std::move(event));
  }
  return clip;
}

Json AnimationClip::ToJson() const {
  Json curves = Json::array();
  for (const ClipCurve& curve : curves_) {
    Json entry = {{"path", curve.Target.Path},
                  {"component", curve.Target.Component},
                  {"field", curve.Target.Field},
                  {"axis", curve.Target.Axis},
                  {"keys", curve.Curve.ToJson()["keys"]}};
    curves.push_back(std::move(entry));
  }
  Json events = Json::array();
  for (const ClipEvent& event : events_) {
    Json entry = {{"time", event.Time}, {"method", event.Method}};
    // An empty component and an absent argument are left out, and `FromJson` restores them as
    // empty and absent.
    if (!event.Component.empty()) entry["component"] = event.Component;
    if (event.Argument) entry["argument"] = *event.Argument;
    events.push_back(std::move(entry));
  }
  return {{"length", length_}, {"loop", loop_}, {"curves", std::move(curves)}, {"events", std::move(events)}};
}

}  // namespace Engine
