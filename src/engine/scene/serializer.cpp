/*
 * Reads colours and object references from JSON and turns reference targets back into paths. The
 * readers check a value's shape before using it and report a mismatch through `ThrowFieldFormat`,
 * which takes the location from the load context.
 */
#include "engine/scene/serializer.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace Engine {

void ThrowFieldFormat(const LoadContext& context, const std::string& expected, const Json& value) {
  throw FormatError(context.Where() + ": expected " + expected + ", found " + value.dump());
}

void Serializer<Color>::Read(const Json& json, Color& value, LoadContext& context) {
  if (json.is_string()) {
    const auto parsed = Color::FromHex(json.get<std::string>());
    if (!parsed) ThrowFieldFormat(context, "a colour", json);
    value = *parsed;
    return;
  }
  if (json.is_array() && (json.size() == 3 || json.size() == 4)) {
    // Alpha starts at 1, so [1, 0.5, 0] gives an opaque colour. `value` is assigned after all
    // channels pass, so a bad one leaves it unchanged.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < json.size(); ++i) {
      if (!json[i].is_number()) ThrowFieldFormat(context, "a colour", json);
      channels[i] = json[i].get<float>();
    }
    value = {channels[0], channels[1], channels[2], channels[3]};
    return;
  }
  ThrowFieldFormat(context, "a colour", json);
}

Object* ResolveObjectPath(const Json& json, LoadContext& context) {
  // Null and "" both mean no target; a path that finds nothing is an error instead.
  if (json.is_null() || (json.is_string() && json.get<std::string>().empty())) return nullptr;
  if (!json.is_string()) ThrowFieldFormat(context, "an object path", json);
  Object* object = context.FindObject(json.get<std::string>());
  if (!object) ThrowFieldFormat(context, "an existing object", json);
  return object;
}

Component* FirstComponentWhere(Object& object, bool (*matches)(Component*)) {
  for (const auto& component : object.Components())
    if (component->IsAlive() && matches(component.get())) return component.get();
  return nullptr;
}

Json ReferencePath(const Tracked* target) {
  const Object* object = dynamic_cast<const Object*>(target);
  // A component is written as the path of its object, without its type.
  if (const auto* component = dynamic_cast<const Component*>(target)) object = &component->GetObject();
  // Becomes JSON null, which `ResolveObjectPath` reads as no target.
  if (!object) return nullptr;
  std::string path = object->Name();
  // Climbs to the top, putting each parent in front: "Logo" becomes "Canvas/Logo".
  for (const Transform* node = object->GetTransform().Parent(); node; node = node->Parent())
    path.insert(0, node->GetObject().Name() + "/");
  return path;
}

}  // namespace Engine
