#include "engine/scene/type_registry.h"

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

void RegisterSceneComponents(TypeRegistry& registry) { registry.Register<Transform>(); }

}  // namespace Engine
