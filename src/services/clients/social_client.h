#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "services/clients/analytics_value.h"

namespace Services {

/// The social network's app-event log. Events reach it only once it is initialised.
class SocialClient {
 public:
  virtual ~SocialClient() = default;
  virtual bool IsInitialized() const = 0;
  /// Starts the SDK; `done` answers on a later frame, true when it is up.
  virtual void Initialize(std::function<void(bool initialized)> done) = 0;
  /// Tells the network that the app was opened.
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AnalyticsData& parameters) = 0;
};

}  // namespace Services
