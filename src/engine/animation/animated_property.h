#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/type_info.h"

namespace Engine {

/// Where an animated number lives: an object found by `Path` (child names joined by '/', empty for the animator's
/// own object), a component by type name, a field of that component's table, and one component of the field's value.
/// `Component` "Object" (or empty) with `Field` "active" is the object's active switch.
struct PropertyBinding {
  std::string Path;
  std::string Component;
  std::string Field;
  /// 0 for plain numbers; the index into a vector, an Euler rotation or a colour's r, g, b, a.
  int Axis = 0;
  bool operator==(const PropertyBinding&) const = default;
};

/// Reads one float of a field: a number, true/false as 1/0, an element of a vector or a colour channel.
/// Throws NotSupportedError for a field of another kind and RangeError for an axis past its end.
float ReadFieldFloat(const FieldInfo& field, const void* owner, int axis);
/// Sets one float of a field through its `Write` and `Read`, leaving the other components as they were. Whole-number
/// fields round, true/false fields are true from 0.5 on. Colours travel as 8-bit hex, so the channels that are not
/// set may move by up to 1/510 once. Costs one write and one read of the field's scene form.
void WriteFieldFloat(const FieldInfo& field, void* owner, int axis, float value);

/// A binding resolved on a scene. It holds weak handles: a target that is destroyed makes it inert.
class AnimatedProperty {
 public:
  AnimatedProperty() = default;
  /// Finds the target below `root`. An unresolvable binding gives an inert property and a warning in the log.
  static AnimatedProperty Resolve(Object& root, const PropertyBinding& binding);

  /// True while the target exists.
  bool IsBound() const;
  /// The current value; 0 when unbound.
  float Get() const;
  /// Does nothing when unbound.
  void Set(float value) const;
  /// Whether both name the same number of the same target.
  bool SameTarget(const AnimatedProperty& other) const;

 private:
  Handle<Object> object_;
  Handle<Component> component_;
  const FieldInfo* field_ = nullptr;
  int axis_ = 0;
  bool bound_ = false;
};

}  // namespace Engine
