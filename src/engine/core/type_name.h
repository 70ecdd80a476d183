#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The type's name without namespaces or template arguments, as messages and scene files spell it.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace Engine
