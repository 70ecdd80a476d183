#pragma once

#include <deque>
#include <string>
#include <vector>

#include "services/clients/dynamic_links_client.h"

namespace Services {

class ServiceHub;

/// Dynamic links on this machine. A short link is made here, with no server, and carries its long link (see
/// `ShortLink`); it completes on a later frame as services.json's "links" says ({"result": "success" | "failure" |
/// "cancelled", "delaySeconds": 0}). A received short link is resolved to its long link; one that cannot be resolved
/// goes on as it came. Each request and each received link is a journal line of "links".
class DynamicLinksStandIn final : public DynamicLinksClient {
 public:
  explicit DynamicLinksStandIn(ServiceHub& hub) : hub_(hub) {}

  std::shared_ptr<const ShortLinkTask> CreateShortLink(const ShortLinkRequest& request) override;
  void AddReceivedListener(ReceivedLinkHandler handler) override;
  void ClearReceivedListeners() override;
  void Receive(const std::string& link) override;

 private:
  void Deliver(const std::string& link);
  void DeliverWaiting();

  ServiceHub& hub_;
  std::vector<ReceivedLinkHandler> listeners_;
  /// Received while nobody listened.
  std::deque<std::string> waiting_;
  bool deliveryPosted_ = false;
};

}  // namespace Services
