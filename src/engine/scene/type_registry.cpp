#include "engine/scene/type_registry.h"

#include "engine/core/failure.h"
#include "engine/scene/transform.h"

namespace Engine {

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second;
}

void TypeRegistry::Add(const TypeInfo& info) {
  const auto [entry, added] = types_.emplace(info.Name, &info);
  if (!added && entry->second != &info)
    throw InvalidOperationError("component type name already taken by another class: name=" + info.Name);
}

void RegisterSceneComponents(TypeRegistry& registry) { registry.Register<Transform>(); }

}  // namespace Engine
