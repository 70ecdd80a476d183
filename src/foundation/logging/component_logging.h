#pragma once

#include <string>
#include <string_view>

#include "engine/core/failure.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "foundation/core/text.h"
#include "platform/log.h"

namespace Kelvorin::Detail {

/// "<runtime type>" + separator + text + " [<object name>]".
std::string ComponentLine(const Engine::Component& component, std::string_view separator, std::string_view text);
[[noreturn]] void ThrowNull(std::string_view line, const std::string& text);

}  // namespace Kelvorin::Detail

namespace Kelvorin::Extended::Common::Extensions {

/// The component library's logging: message, warning and error lines write nothing and return the receiver, so
/// calls chain at no cost. Only `LogNullException` writes, and then throws.
inline namespace ComponentLoggingExtensions {

template <std::derived_from<Engine::Component> T, class... Args>
T& LogMessage(T& component, std::string_view /*format*/, const Args&... /*args*/) {
  return component;
}
template <std::derived_from<Engine::Component> T, class... Args>
T& LogWarning(T& component, std::string_view /*format*/, const Args&... /*args*/) {
  return component;
}
template <std::derived_from<Engine::Component> T, class... Args>
T& LogError(T& component, std::string_view /*format*/, const Args&... /*args*/) {
  return component;
}

inline void LogWakingUp(Engine::Component& component) { LogMessage(component, "WakingUp"); }
inline void LogStarting(Engine::Component& component) { LogMessage(component, "Starting"); }
inline void LogStarting2(Engine::Component& component) { LogMessage(component, "Starting"); }
inline void LogEnabling(Engine::Component& component) { LogMessage(component, "Enabling"); }
inline void LogInitializing(Engine::Component& component) { LogMessage(component, "Initializing"); }
inline void LogDisabling(Engine::Component& component) { LogMessage(component, "Disabling"); }
inline void LogDestroying(Engine::Component& component) { LogMessage(component, "Destroying"); }
inline void LogDisposing(Engine::Component& component) { LogMessage(component, "Disposing"); }

inline void Assert(const Engine::Component& /*component*/, bool /*condition*/, std::string_view /*message*/) {}

/// Writes the error line "<Type>: <text> [<object name>]", then throws NullError(<text>).
template <class... Args>
[[noreturn]] void LogNullException(const Engine::Component& component, std::string_view format, const Args&... args) {
  std::string text = Format(format, args...);
  // The line is made before the text moves on: the order in which arguments are made is not fixed.
  const std::string line = Detail::ComponentLine(component, ": ", text);
  Detail::ThrowNull(line, text);
}

}  // namespace ComponentLoggingExtensions

}  // namespace Kelvorin::Extended::Common::Extensions

namespace Kelvorin::SDK::Extensions {

/// The SDK's logging: every line reads "<Type>::<text> [<object name>]", the placeholders {0}, {1}, ... of the
/// format filled with the arguments.
inline namespace ComponentLoggingExtensions {

template <std::derived_from<Engine::Component> T, class... Args>
T& LogMessage(T& component, std::string_view format, const Args&... args) {
  Platform::Log::Info(Detail::ComponentLine(component, "::", Format(format, args...)));
  return component;
}
template <std::derived_from<Engine::Component> T, class... Args>
T& LogWarning(T& component, std::string_view format, const Args&... args) {
  Platform::Log::Warning(Detail::ComponentLine(component, "::", Format(format, args...)));
  return component;
}
template <std::derived_from<Engine::Component> T, class... Args>
T& LogError(T& component, std::string_view format, const Args&... args) {
  Platform::Log::Error(Detail::ComponentLine(component, "::", Format(format, args...)));
  return component;
}

inline void LogWakingUp(Engine::Component& component) { LogMessage(component, "WakingUp"); }
inline void LogStarting(Engine::Component& component) { LogMessage(component, "Starting"); }
inline void LogEnabling(Engine::Component& component) { LogMessage(component, "Enabling"); }
inline void LogInitializing(Engine::Component& component) { LogMessage(component, "Initializing"); }
inline void LogDisabling(Engine::Component& component) { LogMessage(component, "Disabling"); }
inline void LogDestroying(Engine::Component& component) { LogMessage(component, "Destroying"); }

inline void Assert(const Engine::Component& /*component*/, bool /*condition*/, std::string_view /*message*/) {}

/// Writes the error line "<Type>::<text> [<object name>]", then throws NullError(<text>).
template <class... Args>
[[noreturn]] void LogNullException(const Engine::Component& component, std::string_view format, const Args&... args) {
  std::string text = Format(format, args...);
  // The line is made before the text moves on: the order in which arguments are made is not fixed.
  const std::string line = Detail::ComponentLine(component, "::", text);
  Detail::ThrowNull(line, text);
}

}  // namespace ComponentLoggingExtensions

}  // namespace Kelvorin::SDK::Extensions
