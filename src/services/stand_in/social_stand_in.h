#pragma once

#include <memory>

#include "services/clients/social_client.h"
#include "services/journal/journal.h"

namespace Services {

class ServiceHub;

/// The social network's event log on this machine: journal lines only. It is up from the answer to `Initialize`,
/// which always succeeds here.
class SocialStandIn final : public SocialClient {
 public:
  explicit SocialStandIn(ServiceHub& hub) : hub_(hub) {}
  bool IsInitialized() const override { return *initialized_; }
  void Initialize(std::function<void(bool initialized)> done) override;
  void ActivateApp() override;
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AnalyticsData& parameters) override;

 private:
  ServiceHub& hub_;
  /// Shared with a pending answer, which may outlive a replaced stand-in.
  std::shared_ptr<bool> initialized_ = std::make_shared<bool>(false);
};

/// `data` as journal parameters: each value as its JSON type, null and refused types as their text.
JournalParams ToJournalParams(const AnalyticsData& data);

}  // namespace Services
