#pragma once

#include "services/clients/review_client.h"

namespace Services {

class ServiceHub;

/// The store's in-app review on this machine, where there is none: the request for review information fails unless
/// services.json's "review" says the review is available, and then the flow shows nothing and ends as "launchFails"
/// says. Answers come on a later frame. Each call is a journal line of "device".
class ReviewStandIn final : public ReviewClient {
 public:
  /// The error code of a failed request or flow.
  static constexpr const char* ErrorCode = "ReviewUnavailable";

  explicit ReviewStandIn(ServiceHub& hub) : hub_(hub) {}

  void RequestReviewFlow(std::function<void(const ReviewRequestAnswer&)> done) override;
  void LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info, std::function<void(const std::string&)> done) override;

 private:
  ServiceHub& hub_;
  int requests_ = 0;
};

}  // namespace Services
