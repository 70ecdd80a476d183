#pragma once

#include "services/clients/attribution_client.h"

namespace Services {

class ServiceHub;

/// Install attribution on this machine: journal lines, and an organic install reported to the listener on the
/// frame after the start. The key and the id only become journal secrets.
class AttributionStandIn final : public AttributionClient {
 public:
  explicit AttributionStandIn(ServiceHub& hub) : hub_(hub) {}

  void SetDebug(bool enabled) override;
  void Initialise(std::string_view devKey, std::string_view appId, ConversionListener* listener) override;
  void Start() override;
  bool IsStopped() const override { return false; }
  void SetCurrencyCode(std::string_view code) override;
  void SendEvent(std::string_view name, const AttributionValues& values) override;
  void SetSharingFilter(const std::vector<std::string>& partners) override;
  void DisableAdvertisingIdentifiers(bool disabled) override;
  void RecordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                    const AttributionValues& values) override;
  /// This machine has no store: the click is only written down.
  void AttributeAndOpenStore(std::string_view appId, std::string_view campaign,
                             const AttributionValues& values) override;

 private:
  ServiceHub& hub_;
  ConversionListener* listener_ = nullptr;
  bool started_ = false;
};

}  // namespace Services
