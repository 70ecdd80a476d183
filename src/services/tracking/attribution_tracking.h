#pragma once

#include <map>
#include <string>

#include "services/clients/attribution_client.h"

namespace Kelvorin::SDK::Tracking {

/// The wrapper around the attribution client: initialises it with the two ids, starts it once, applies the
/// restrictions for a child-directed user, and listens for the install's conversion data, which it ignores.
class AttributionTracking final : public Services::ConversionListener {
 public:
  /// `thirdFlag` is not used on this platform.
  AttributionTracking(std::string appId, std::string devKey, bool thirdFlag, bool start);

  const std::string& IOSAppId() const { return appId_; }
  const std::string& DevKey() const { return devKey_; }
  bool IsStarted() const { return started_; }

  /// Checks the ids, applies the child restrictions, and starts the client the first time.
  void StartClient();
  /// Fails with `Engine::ArgumentError` for a missing id.
  void ValidateIds() const;

  void OnConversionDataSuccess(const std::map<std::string, std::string>&) override {}
  void OnConversionDataFail(const std::string&) override {}
  void OnAppOpenAttribution(const std::map<std::string, std::string>&) override {}
  void OnAppOpenAttributionFailure(const std::string&) override {}

 private:
  std::string appId_;
  std::string devKey_;
  bool started_ = false;
};

}  // namespace Kelvorin::SDK::Tracking
