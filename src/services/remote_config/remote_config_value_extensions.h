#pragma once

#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/failure.h"
#include "engine/core/type_name.h"
#include "services/clients/remote_config_client.h"

namespace Kelvorin::SDK {

/// The typed read path of remote configuration: a key the key set lacks, a value the service cannot convert or a
/// type it does not know answers the call site's default.
struct RemoteConfigValueExtensions {
  /// A default, boxed: its type decides the conversion.
  using Boxed = std::variant<std::monostate, int, float, bool, std::string>;

  template <class T>
  static T GetValue(const std::set<std::string, std::less<>>& keys, std::string_view key, const T& defaultValue) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                  std::is_same_v<T, std::string>) {
      return std::get<T>(GetValueObject(keys, key, Boxed(defaultValue)));
    } else {
      // Not a type the service converts: the read fails at once and answers the default.
      return defaultValue;
    }
  }

  /// Converts the service's value of `key` to the default's type; the default on any failure.
  static Boxed GetValueObject(const std::set<std::string, std::less<>>& keys, std::string_view key,
                              const Boxed& defaultValue);
  /// The service's value; `Engine::ArgumentError` when the key set lacks the key.
  static Services::ConfigValue GetConfigValue(const std::set<std::string, std::less<>>& keys, std::string_view key);

  /// Development aid inside the editor with "EditorValidations" on: warns about a key read before the first fetch
  /// outcome, and once per key about a remote text that differs from the default's.
  template <class T>
  static void CheckTimingAndDefault(std::string_view key, const T& defaultValue);
  static void CheckTimingAndDefaultText(std::string_view key, const std::string& defaultText);

  static inline std::set<std::string, std::less<>> validatedValues;
};

}  // namespace Kelvorin::SDK
