/*
 * Reads one remote value in the type of the caller's default. GetValueObject fetches the value
 * through GetConfigValue and lets Convert pick the conversion, and any standard exception on the
 * way turns into the default. A separate check for the editor compares remote texts with defaults
 * and remembers in validatedValues which keys it has compared.
 */
#include "services/remote_config/remote_config_value_extensions.h"

#include <cstdint>

#include <fmt/core.h>

#include "foundation/hooks/device_services.h"
#include "platform/log.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"

namespace Kelvorin::SDK {
namespace {

// Visitor over the boxed default: only the type it holds selects the overload, its content is not
// looked at.
struct Convert {
  const Services::ConfigValue& value;

  RemoteConfigValueExtensions::Boxed operator()(std::monostate) const {
    throw Engine::NotSupportedError("requested type not supported by remote config: type=null");
  }
  // For example 4294967301, which is 2^32 + 5, gives 5, and -1 stays -1.
  RemoteConfigValueExtensions::Boxed operator()(int) const {
    // The service's 64-bit value, narrowed to its low 32 bits.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value.LongValue())));
  }
  RemoteConfigValueExtensions::Boxed operator()(float) const { return static_cast<float>(value.DoubleValue()); }
  RemoteConfigValueExtensions::Boxed operator()(bool) const { return value.BooleanValue(); }
  RemoteConfigValueExtensions::Boxed operator()(const std::string&) const { return value.StringValue(); }
};

}  // namespace

// Checks the key set before asking the service, so a missing key surfaces as an exception rather
// than as whatever the service answers for it.
Services::ConfigValue RemoteConfigValueExtensions::GetConfigValue(const std::set<std::string, std::less<>>& keys,
                                                                  std::string_view key) {
  if (!keys.contains(key)) throw Engine::ArgumentError(fmt::format("the given key '{}' was not present", key));
  return Services::ServiceHub::Current().RemoteConfig().GetValue(key);
}

RemoteConfigValueExtensions::Boxed RemoteConfigValueExtensions::GetValueObject(
    const std::set<std::string, std::less<>>& keys, std::string_view key, const Boxed& defaultValue) {
  // Both exits give a box of the same type as the default, which the std::get in GetValue relies
  // on.
  try {
    const Services::ConfigValue value = GetConfigValue(keys, key);
    return std::visit(Convert{value}, defaultValue);
  } catch (const std::exception&) {
    return defaultValue;
  }
}

template <class T>
void RemoteConfigValueExtensions::CheckTimingAndDefault(std::string_view key, const T& defaultValue) {
  if constexpr (std::is_same_v<T, bool>)
    CheckTimingAndDefaultText(key, defaultValue ? "true" : "false");
  else if constexpr (std::is_same_v<T, std::string>)
    CheckTimingAndDefaultText(key, defaultValue);
  else
    CheckTimingAndDefaultText(key, fmt::format("{}", defaultValue));
}

// The template's body is in this source file, so each type used elsewhere needs an instantiation
// here or linking fails.
template void RemoteConfigValueExtensions::CheckTimingAndDefault(std::string_view, const int&);
template void RemoteConfigValueExtensions::CheckTimingAndDefault(std::string_view, const float&);
template void RemoteConfigValueExtensions::CheckTimingAndDefault(std::string_view, const bool&);
template void RemoteConfigValueExtensions::CheckTimingAndDefault(std::string_view, const std::string&);

void RemoteConfigValueExtensions::CheckTimingAndDefaultText(std::string_view key, const std::string& defaultText) {
  if (!EditorMode::IsInsideEditor() || !RemoteConfigHelper::EditorValidations()) return;
  // Stands before the once-per-key test, so this warning repeats at each early read.
  if (!RemoteConfigHelper::IsRemoteConfigReady)
    Platform::Log::Warning(fmt::format("remote key '{}' read before the first fetch outcome", key));
  if (validatedValues.contains(key)) return;
  validatedValues.emplace(key);
  // A missing key gives back defaultText and so causes no warning. The texts are compared, not the
  // values: a remote "0.50" against a default of "0.5" is reported.
  const std::string remote = RemoteConfigHelper::GetString(key, defaultText);
  if (remote != defaultText)
    Platform::Log::Warning(fmt::format("remote key '{}' is '{}' where the default is '{}'", key, remote, defaultText));
}

}  // namespace Kelvorin::SDK
