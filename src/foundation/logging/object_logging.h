#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"
#include "foundation/logging/component_logging.h"

namespace Kelvorin::Extended::Common::Extensions {

/// The component library's logging for plain values such as data records: silent, returning the receiver.
inline namespace ObjectLoggingExtensions {

// The receiver comes back for chaining; a plain reference parameter takes no temporary.
// NOLINTBEGIN(bugprone-return-const-ref-from-parameter)
template <class T, class... Args>
  requires(!std::derived_from<T, Engine::Component>)
T& LogMessage(T& entry, std::string_view /*format*/, const Args&... /*args*/) {
  return entry;
}
template <class T, class... Args>
  requires(!std::derived_from<T, Engine::Component>)
T& LogWarning(T& entry, std::string_view /*format*/, const Args&... /*args*/) {
  return entry;
}
template <class T, class... Args>
  requires(!std::derived_from<T, Engine::Component>)
T& LogError(T& entry, std::string_view /*format*/, const Args&... /*args*/) {
  return entry;
}
// NOLINTEND(bugprone-return-const-ref-from-parameter)

template <class T>
  requires(!std::derived_from<T, Engine::Component>)
void Assert(const T& /*entry*/, bool /*condition*/, std::string_view /*message*/) {}

/// Writes the error line "<Type>::<text>", then throws NullError(<text>).
template <class T, class... Args>
  requires(!std::derived_from<T, Engine::Component>)
[[noreturn]] void LogNullException(const T& entry, std::string_view format, const Args&... args) {
  std::string text = Format(format, args...);
  const std::string line = Engine::TypeName(typeid(entry)) + "::" + text;
  Detail::ThrowNull(line, text);
}

}  // namespace ObjectLoggingExtensions

}  // namespace Kelvorin::Extended::Common::Extensions
