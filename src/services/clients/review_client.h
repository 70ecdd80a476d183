#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Services {

/// What the store hands out for one review flow; opaque to the game.
struct ReviewInfo {
  std::string Token;
};

/// The answer to a request of review information: the information, or an error code.
struct ReviewRequestAnswer {
  std::shared_ptr<const ReviewInfo> Info;
  /// Empty on success.
  std::string Error;

  bool Ok() const { return Error.empty() && Info != nullptr; }
};

/// The store's in-app review. The store never says whether the player rated. Main thread only.
class ReviewClient {
 public:
  virtual ~ReviewClient() = default;
  /// `done` once, on the main thread, on a later frame.
  virtual void RequestReviewFlow(std::function<void(const ReviewRequestAnswer&)> done) = 0;
  /// Shows the review flow of `info`. `done` once with an empty text, or an error code, on a later frame.
  virtual void LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info,
                                std::function<void(const std::string&)> done) = 0;
};

}  // namespace Services
