/*
 * Sends the player to rate the game, by the in-app review or by the store's rating page, which is
 * also where a failed review ends. The review runs as a routine on the instance that Init stored.
 * It waits first for the request's answer, then for the flow's result, both delivered by
 * callbacks.
 */
#include "ui/rating/rating_helper.h"

#include <memory>
#include <optional>

#include "platform/log.h"
#include "services/clients/review_client.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "ui/notifications/store_page.h"

namespace Tessary {

void RatingHelper::AskForRating(bool inApp) {
  RatingHelper* helper = instance.Get();
  if (inApp && helper && Kelvorin::SDK::RemoteConfigHelper::GetBool("AndroidInAppRating", true))
    helper->AndroidInApp();
  else
    FromStorePage();
}

void RatingHelper::FromStorePage() { StorePage::OpenRatingPage(); }

void RatingHelper::AndroidInApp() { StartRoutine(InAppReview()); }

void RatingHelper::Init() {
  // Init is public and Awake calls it too, so `ready` makes a second call do nothing.
  if (ready) return;
  instance = this;
  ready = true;
}

void RatingHelper::OnDestroy() {
  // Another helper may have taken `instance` since; clearing it then would disconnect that one.
  if (instance.Get() == this) instance = nullptr;
}

Engine::Routine RatingHelper::InAppReview() {
  // Each run asks the store afresh; the answers may outlive this routine, so they land in shared state.
  Services::ReviewClient& review = Services::ServiceHub::Current().Review();
  auto requested = std::make_shared<std::optional<Services::ReviewRequestAnswer>>();
  review.RequestReviewFlow([requested](const Services::ReviewRequestAnswer& answer) { *requested = answer; });
  co_await Engine::WaitUntil{[requested] { return requested->has_value(); }};
  const Services::ReviewRequestAnswer& answer = requested->value();
  if (!answer.Ok()) {
    Platform::Log::Warning("requestFlowOperation error: " + answer.Error);
    FromStorePage();
    co_return;
  }
  auto launched = std::make_shared<std::optional<std::string>>();
  review.LaunchReviewFlow(answer.Info, [launched](const std::string& error) { *launched = error; });
  // An empty string counts as success, so the wait tests has_value and not the text.
  co_await Engine::WaitUntil{[launched] { return launched->has_value(); }};
  if (!launched->value().empty()) FromStorePage();
}

}  // namespace Tessary
