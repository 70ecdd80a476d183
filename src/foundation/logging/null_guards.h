#pragma once

#include <memory>
#include <string>

#include "engine/core/failure.h"
#include "engine/core/type_name.h"
#include "engine/scene/handle.h"

// The null guards test for a missing reference only: a handle whose object was destroyed still refers to it and
// passes. Shared pointers and handles come back as copies, so a guard around a temporary leaves nothing dangling.

namespace Kelvorin::Extended::Common::Extensions {

inline namespace ObjectValidationExtensions {

/// Throws NullError "expected object of <T> but entry was null"; returns the entry unchanged.
template <class T>
T* ThrowIfNull(T* entry) {
  if (!entry) throw Engine::NullError("expected object of " + Engine::TypeName<T>() + " but entry was null");
  return entry;
}
template <class T>
T* ThrowIfNull(T* entry, const std::string& message) {
  if (!entry) throw Engine::NullError(message);
  return entry;
}
template <class T>
std::shared_ptr<T> ThrowIfNull(const std::shared_ptr<T>& entry) {
  ThrowIfNull(entry.get());
  return entry;
}
template <class T>
std::shared_ptr<T> ThrowIfNull(const std::shared_ptr<T>& entry, const std::string& message) {
  ThrowIfNull(entry.get(), message);
  return entry;
}
template <class T>
Engine::Handle<T> ThrowIfNull(const Engine::Handle<T>& entry) {
  if (!entry.Address()) throw Engine::NullError("expected object of " + Engine::TypeName<T>() + " but entry was null");
  return entry;
}
template <class T>
Engine::Handle<T> ThrowIfNull(const Engine::Handle<T>& entry, const std::string& message) {
  if (!entry.Address()) throw Engine::NullError(message);
  return entry;
}

}  // namespace ObjectValidationExtensions

}  // namespace Kelvorin::Extended::Common::Extensions

namespace Kelvorin::SDK::Utilities::ObjectUtils {

/// Throws NullError "expected entry not to be null: type=<T>"; returns the entry unchanged.
template <class T>
T* ThrowIfNull(T* entry) {
  if (!entry) throw Engine::NullError("expected entry not to be null: type=" + Engine::TypeName<T>());
  return entry;
}
template <class T>
std::shared_ptr<T> ThrowIfNull(const std::shared_ptr<T>& entry) {
  ThrowIfNull(entry.get());
  return entry;
}
template <class T>
Engine::Handle<T> ThrowIfNull(const Engine::Handle<T>& entry) {
  if (!entry.Address()) throw Engine::NullError("expected entry not to be null: type=" + Engine::TypeName<T>());
  return entry;
}

}  // namespace Kelvorin::SDK::Utilities::ObjectUtils
