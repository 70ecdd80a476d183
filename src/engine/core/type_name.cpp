/*
 * Shortens a type's name by demangling it, dropping template arguments, then cutting at the last
 * colon.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name;
  int templateDepth = 0;
  // A failed demangling yields null, and the raw name is used.
  for (const char* letter = demangled ? demangled.get() : type.name(); *letter != '\0'; ++letter) {
    if (*letter == '<') ++templateDepth;
    if (templateDepth == 0) name += *letter;
    if (*letter == '>') --templateDepth;
  }
  // `A::Box<B::C>` is `A::Box` by now, leaving `Box`.
  const size_t scope = name.rfind(':');
  return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace Engine
