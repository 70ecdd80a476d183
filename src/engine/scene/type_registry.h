#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace Engine {

/// The component types that scene data may name. Each folder fills it from one explicit function at start-up.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  /// Throws InvalidOperationError when another class already has the name.
  template <class T>
  void Register() {
    Add(TypeOf<T>());
  }

  /// nullptr when no type of that name is registered.
  const TypeInfo* Find(const std::string& name) const;
  const std::map<std::string, const TypeInfo*>& All() const { return types_; }

 private:
  void Add(const TypeInfo& info);

  std::map<std::string, const TypeInfo*> types_;
};

/// Registers the scene core's own types.
void RegisterSceneComponents(TypeRegistry& registry);

}  // namespace Engine
