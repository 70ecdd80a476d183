#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/curve.h"
#include "engine/scene/serializer.h"

namespace Engine {

/// One animated number of a clip: where it lives and how it moves over the clip's time.
struct ClipCurve {
  PropertyBinding Target;
  AnimationCurve Curve;
};

/// At `Time` seconds into the clip, the operation `Method` runs on the animated object's first component that has it
/// (of type `Component` when given), with `Argument` when given, as a scene listener would.
struct ClipEvent {
  float Time = 0;
  std::string Component;
  std::string Method;
  std::optional<Json> Argument;
};

/// Curves over a stretch of time, and events along it. A data asset; it holds no scene state.
class AnimationClip {
 public:
  /// Seconds, above 0.
  float Length() const { return length_; }
  void SetLength(float seconds);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  const std::vector<ClipCurve>& Curves() const { return curves_; }
  void AddCurve(PropertyBinding target, AnimationCurve curve);
  /// Sorted by time; events of equal time keep the order they were added in.
  const std::vector<ClipEvent>& Events() const { return events_; }
  /// Throws RangeError for a time outside [0, Length].
  void AddEvent(ClipEvent event);

  /// The clip's own time for `seconds` of playing: wrapped into [0, Length) when `loop`, else held in [0, Length].
  float ClipTime(double seconds, bool loop) const;

  /// `{"length": 1, "loop": false,
  ///   "curves": [{"path": "Mesh", "component": "Transform", "field": "position", "axis": 1,
  ///               "keys": [[time, value, inTangent, outTangent], ...]}],
  ///   "events": [{"time": 0.5, "method": "Step", "component": "Footsteps", "argument": 2}]}`.
  /// "length" defaults to the latest key; "loop", "curves", "events", "axis", "component" (of an event) and
  /// "argument" may be left out. Throws FormatError for anything else.
  static AnimationClip FromJson(const Json& json);
  Json ToJson() const;

 private:
  float length_ = 1;
  bool loop_ = false;
  std::vector<ClipCurve> curves_;
  std::vector<ClipEvent> events_;
};

}  // namespace Engine
