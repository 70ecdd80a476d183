#pragma once

#include "services/clients/social_client.h"
#include "services/journal/journal.h"

namespace Services {

/// The social network's event log on this machine: journal lines only.
class SocialStandIn final : public SocialClient {
 public:
  explicit SocialStandIn(Journal& journal) : journal_(journal) {}
  bool IsInitialized() const override { return true; }
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AnalyticsData& parameters) override;

 private:
  Journal& journal_;
};

/// `data` as journal parameters: each value as its JSON type, null and refused types as their text.
JournalParams ToJournalParams(const AnalyticsData& data);

}  // namespace Services
