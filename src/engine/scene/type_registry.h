#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace Engine {

/// The component types that scene data may name. Each folder fills it from one explicit function at start-up.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  template <class T>
  void Register() {
    const TypeInfo& info = TypeOf<T>();
    types_[info.Name] = &info;
  }

  /// nullptr when no type of that name is registered.
  const TypeInfo* Find(const std::string& name) const;
  const std::map<std::string, const TypeInfo*>& All() const { return types_; }

 private:
  std::map<std::string, const TypeInfo*> types_;
};

/// Registers the scene core's own types.
void RegisterSceneComponents(TypeRegistry& registry);

}  // namespace Engine
