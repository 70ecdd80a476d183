#pragma once

#include <optional>
#include <string_view>

#include "services/clients/analytics_value.h"

namespace Services {

/// The social network's app-event log.
class SocialClient {
 public:
  virtual ~SocialClient() = default;
  virtual bool IsInitialized() const = 0;
  virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AnalyticsData& parameters) = 0;
};

}  // namespace Services
