/*
 * Clones an object tree in passes that share one map from old to new. Shape comes first, then
 * fields, then active switches, and hooks run last, so an `Awake` finds the copied fields in
 * place. Children and components that are already dead get no copy.
 */
#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/object_lifecycle.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

/// Builds the copy's objects and empty components, recording old to new for every node and component.
Object& CopyShape(const Object& original, Transform* parent, CloneMap& map) {
  const bool rect = original.GetTransform().Type().Name != "Transform";
  Object& copy = Object::Create(original.Name(), parent, rect);
  copy.SetLayer(original.Layer());
  copy.SetTag(original.Tag());
  map[&original] = &copy;
  map[&original.GetTransform()] = &copy.GetTransform();
  // Index 0 is the transform, which `Object::Create` has already made, so it is mapped above and
  // the loop starts at 1.
  for (size_t i = 1; i < original.Components().size(); ++i) {
    const Component& component = *original.Components()[i];
    if (!component.IsAlive()) continue;
    const TypeInfo& type = component.Type();
    if (!type.Create) throw NotSupportedError("cannot clone a component without a table: type=" + type.Name);
    map[&component] = &copy.AddComponentQuietly(type.Create());
  }
  for (const Transform* child : original.GetTransform().Children())
    if (child->GetObject().IsAlive()) CopyShape(child->GetObject(), &copy.GetTransform(), map);
  return copy;
}

// Needs the complete map: a field in the first node may refer to the last one, whose copy must
// already exist to be found.
void CopyFields(const Object& original, const CloneMap& map) {
  for (const auto& component : original.Components()) {
    auto found = map.find(component.get());
    if (found == map.end()) continue;
    for (const FieldInfo* field : component->Type().AllFields())
      field->Copy(component.get(), static_cast<Component*>(found->second), map);
  }
  for (const Transform* child : original.GetTransform().Children())
    if (child->GetObject().IsAlive()) CopyFields(child->GetObject(), map);
}

// Only gathers the copies to switch off, since `activeSelf_` is private and `Instantiate`, a
// member, can write it.
void ApplyActive(const Object& original, const CloneMap& map, std::vector<Object*>& inactive) {
  auto* copy = static_cast<Object*>(map.at(&original));
  if (!original.ActiveSelf()) inactive.push_back(copy);
  for (const Transform* child : original.GetTransform().Children())
    if (child->GetObject().IsAlive()) ApplyActive(child->GetObject(), map, inactive);
}

void Wake(Object& object) {
  if (!object.ActiveInHierarchy()) return;
  object.WakeQuietComponents();
  // Walks a copy of the child list, because a hook may add or remove children.
  for (Transform* child : std::vector(object.GetTransform().Children())) Wake(child->GetObject());
}

}  // namespace

Object& Object::Instantiate(const Object& original, Transform* parent) {
  if (!original.IsAlive()) throw NullError("expected object of Object but entry was null");
  CloneMap map;
  Object& copy = CopyShape(original, parent, map);
  CopyFields(original, map);
  // The active switches are set quietly before any hook runs, so that creation never runs on an inactive object.
  std::vector<Object*> inactive;
  ApplyActive(original, map, inactive);
  for (Object* node : inactive) node->activeSelf_ = false;
  // `Create` gave the copies the parent's state, so the flags are worked out again from the top.
  // Below a switched-off root, a child whose own switch is on gets false && true = false.
  const auto settle = [](const auto& self, Object& node, bool parentActive) -> void {
    node.activeInHierarchy_ = parentActive && node.activeSelf_;
    for (Transform* child : node.GetTransform().Children()) self(self, child->GetObject(), node.activeInHierarchy_);
  };
  settle(settle, copy, !parent || parent->GetObject().ActiveInHierarchy());
  Wake(copy);
  return copy;
}

}  // namespace Engine
