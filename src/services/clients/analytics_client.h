#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Services {

/// One parameter as the analytics service takes it: text, a whole number or a floating-point number.
struct AnalyticsParameter {
  std::string Name;
  std::variant<std::string, std::int64_t, double> Value;
};

/// The analytics service: events with typed parameters, user properties and the collection switch.
class AnalyticsClient {
 public:
  static constexpr std::string_view EventLogin = "login";
  static constexpr std::string_view EventScreenView = "screen_view";
  static constexpr std::string_view ParameterScreenName = "screen_name";
  static constexpr std::string_view ParameterScreenClass = "screen_class";
  /// The user property that lets the service use the data for ad personalisation: "true" or "false".
  static constexpr std::string_view UserPropertyAllowAdPersonalizationSignals = "allow_personalized_ads";

  virtual ~AnalyticsClient() = default;
  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  /// Off until switched on: events logged before are not collected.
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual bool IsCollectionEnabled() const = 0;
};

}  // namespace Services
