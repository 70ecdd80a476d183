#pragma once

#include "services/clients/analytics_client.h"
#include "services/journal/journal.h"

namespace Services {

/// Analytics on this machine: every call becomes a journal line; nothing is sent.
class AnalyticsStandIn final : public AnalyticsClient {
 public:
  explicit AnalyticsStandIn(Journal& journal) : journal_(journal) {}

  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  bool IsCollectionEnabled() const override { return collecting_; }

 private:
  Journal& journal_;
  bool collecting_ = false;
};

}  // namespace Services
