/*
 * Lets an animation read and write one number of a scene object by name. `Resolve` walks from a
 * root object to a child, then to a component and its field, and keeps the result in an
 * `AnimatedProperty`. `Get` and `Set` then go through the field's JSON form: the whole value is
 * written out, one element is picked or changed, and the whole is read back. An object's active
 * switch has no field entry and takes its own branch throughout.
 */
#include "engine/animation/animated_property.h"

#include <sstream>

#include "engine/scene/object.h"
#include "platform/log.h"

namespace Engine {
namespace {

// Reading a number back needs no object references, so lookups through this context find nothing.
struct QuietContext : LoadContext {
  Object* FindObject(const std::string&) override { return nullptr; }
  std::string Where() const override { return "animated field"; }
};

/// Colours write as hex; they are edited as [r, g, b, a].
Json Editable(const FieldInfo& field, const Json& json) {
  // Anything but text passes through unchanged. Text that is no hex colour is refused, which keeps
  // ordinary string fields from being animated.
  if (!json.is_string()) return json;
  const auto color = Color::FromHex(json.get<std::string>());
  if (!color) throw NotSupportedError("field cannot be animated: field=" + field.Name);
  return Json::array({color->r, color->g, color->b, color->a});
}

// Returns a reference into `json`, so assigning to the result edits the caller's copy in place.
Json& Element(const FieldInfo& field, Json& json, int axis) {
  if (json.is_array()) {
    if (axis < 0 || axis >= static_cast<int>(json.size()))
      throw RangeError("axis out of range: field=" + field.Name + ", axis=" + std::to_string(axis));
    return json[axis];
  }
  if (axis != 0) throw RangeError("a plain number has only axis 0: field=" + field.Name);
  return json;
}

// Takes the first living child with a matching name at each level and does not go back: if two
// siblings are called "Arm", "Arm/Hand" is looked for only below the first.
Object* FindBelow(Object& root, const std::string& path) {
  if (path.empty()) return &root;
  std::stringstream parts(path);
  std::string name;
  Object* node = &root;
  while (std::getline(parts, name, '/')) {
    Object* next = nullptr;
    for (Transform* child : node->GetTransform().Children())
      if (child->IsAlive() && child->GetObject().Name() == name) {
        next = &child->GetObject();
        break;
      }
    if (!next) return nullptr;
    node = next;
  }
  return node;
}

// Walks up the base types, so a binding may name a base class of the component.
bool IsNamed(const TypeInfo& type, const std::string& name) {
  for (const TypeInfo* t = &type; t; t = t->Base)
    if (t->Name == name) return true;
  return false;
}

bool IsObjectSwitch(const PropertyBinding& binding) {
  return (binding.Component.empty() || binding.Component == "Object") && binding.Field == "active";
}

}  // namespace

float ReadFieldFloat(const FieldInfo& field, const void* owner, int axis) {
  Json json = Editable(field, field.Write(owner));
  const Json& element = Element(field, json, axis);
  if (element.is_boolean()) return element.get<bool>() ? 1.0F : 0.0F;
  if (!element.is_number()) throw NotSupportedError("field cannot be animated: field=" + field.Name);
  return element.get<float>();
}

void WriteFieldFloat(const FieldInfo& field, void* owner, int axis, float value) {
  Json json = Editable(field, field.Write(owner));
  Json& element = Element(field, json, axis);
  // The element keeps its JSON kind. Whole numbers must be tested before `is_number`, which is
  // true for them too and would store a fraction in an integer field.
  if (element.is_boolean()) {
    element = value >= 0.5F;
  } else if (element.is_number_integer()) {
    element = RoundToInt(value);
  } else if (element.is_number()) {
    element = value;
  } else {
    throw NotSupportedError("field cannot be animated: field=" + field.Name);
  }
  QuietContext context;
  field.Read(owner, json, context);
}

AnimatedProperty AnimatedProperty::Resolve(Object& root, const PropertyBinding& binding) {
  AnimatedProperty property;
  property.axis_ = binding.Axis;
  const auto fail = [&](const std::string& why) {
    Platform::Log::Warning("animation of " + root.Name() + " has no target: " + why + ", path=" + binding.Path +
                           ", component=" + binding.Component + ", field=" + binding.Field);
    // Returns a new, empty property, so nothing half filled in above can leak out.
    return AnimatedProperty{};
  };
  Object* object = FindBelow(root, binding.Path);
  if (!object) return fail("no object");
  property.object_ = object;
  // Tested before the component search, because "active" belongs to the object itself; `field_`
  // stays null and marks this case.
  if (IsObjectSwitch(binding)) {
    property.bound_ = true;
    return property;
  }
  for (const auto& component : object->Components()) {
    if (!component->IsAlive() || !IsNamed(component->Type(), binding.Component)) continue;
    property.field_ = component->Type().FindField(binding.Field);
    // The first living component of the type decides; a later one that does have the field is not
    // tried.
    if (!property.field_) return fail("no field");
    property.component_ = component.get();
    try {
      // A trial read whose value is dropped. It turns a wrong axis or an unsuitable field into one
      // warning here instead of an exception at every `Get` or `Set`.
      ReadFieldFloat(*property.field_, component.get(), binding.Axis);
    } catch (const Failure& error) {
      return fail(error.what());
    }
    property.bound_ = true;
    return property;
  }
  return fail("no component");
}

bool AnimatedProperty::IsBound() const {
  // The handle that counts depends on the kind of target: the component for a field, the object
  // for the active switch.
  return bound_ && (field_ ? component_.Get() != nullptr : object_.Get() != nullptr);
}

float AnimatedProperty::Get() const {
  if (!IsBound()) return 0;
  if (!field_) return object_->ActiveSelf() ? 1.0F : 0.0F;
  return ReadFieldFloat(*field_, component_.Get(), axis_);
}

void AnimatedProperty::Set(float value) const {
  if (!IsBound()) return;
  if (!field_) {
    object_->SetActive(value >= 0.5F);
    return;
  }
  WriteFieldFloat(*field_, component_.Get(), axis_, value);
}

bool AnimatedProperty::SameTarget(const AnimatedProperty& other) const {
  const void* target = field_ ? component_.Address() : object_.Address();
  const void* otherTarget = other.field_ ? other.component_.Address() : other.object_.Address();
  // Fields are compared by table entry, so bindings that reach one component through its own type
  // name and through a base name still match.
  return target == otherTarget && field_ == other.field_ && axis_ == other.axis_;
}

}  // namespace Engine
