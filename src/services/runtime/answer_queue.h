#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Services {

/// Where the service clients' answers wait for the main thread. A posted answer runs at a pump of a later frame than
/// the one it was posted in, once its delay of real seconds has passed, in posting order among those due.
///
/// The service hub pumps once a frame. Only `PostFromAnyThread` may be called off the main thread.
class AnswerQueue {
 public:
  using Action = std::function<void()>;

  void Post(Action action, double delaySeconds = 0);
  /// For workers: runs at the first pump after the post, at the earliest in the frame after `notBeforeFrame`.
  void PostFromAnyThread(Action action, std::uint64_t notBeforeFrame = 0, double notBeforeRealSeconds = 0);

  /// Runs every answer that is due. Answers posted while it runs wait for a later pump.
  void Pump();
  /// Answers waiting, including those from workers not yet taken in.
  std::size_t Pending() const;
  void Clear();

 private:
  struct Waiting {
    Action Run;
    std::uint64_t PostedFrame;
    double DueRealSeconds;
  };

  std::vector<Waiting> waiting_;
  mutable std::mutex incomingMutex_;
  std::vector<Waiting> incoming_;
};

}  // namespace Services
