/*
 * Answers the two steps of a review flow from the settings: first a request for review
 * information, then a launch with it. Each outcome is fixed and journaled at the call, and the
 * callback follows through the answer queue.
 */
#include "services/stand_in/review_stand_in.h"

#include <fmt/core.h>

#include "services/runtime/service_hub.h"

namespace Services {

void ReviewStandIn::RequestReviewFlow(std::function<void(const ReviewRequestAnswer&)> done) {
  const bool fails = !hub_.Config().Review.Available;
  hub_.GetJournal().Write({.Service = "device", .Call = "reviewRequest", .Name = fails ? "failed" : "ok"});
  ReviewRequestAnswer answer;
  if (fails)
    answer.Error = ErrorCode;
  else
    answer.Info = std::make_shared<const ReviewInfo>(ReviewInfo{fmt::format("review-{}", ++requests_)});
  hub_.Answers().Post([answer = std::move(answer), done = std::move(done)] {
    if (done) done(answer);
  });
}

void ReviewStandIn::LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info,
                                     std::function<void(const std::string&)> done) {
  // Null information, as a failed request leaves it, fails the launch whatever the settings say.
  const bool fails = !info || hub_.Config().Review.LaunchFails;
  hub_.GetJournal().Write({.Service = "device", .Call = "reviewLaunch", .Name = fails ? "failed" : "ok"});
  hub_.Answers().Post([fails, done = std::move(done)] {
    if (done) done(fails ? ErrorCode : "");
  });
}

}  // namespace Services
