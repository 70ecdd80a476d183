#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "services/clients/analytics_value.h"

namespace Engine {
class Object;
}

namespace Tessary {

/// What the ad code needs of analytics: events and exception reports.
class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;

  /// True when the event was sent. `data` may be null.
  virtual bool SendAnalyticsEvent(std::string_view eventName, Services::AnalyticsData* data, bool sendCountEvent,
                                  std::optional<float> valueToSum) = 0;
  virtual void LogException(const std::string& message, const std::exception* exception,
                            const Engine::Object* context) = 0;
};

}  // namespace Tessary
