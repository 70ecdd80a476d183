#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace Services {

class AnswerQueue;

/// Carries answers from the bus's and the workers' threads to the main thread while its owner lives. The owner
/// closes it first thing when it goes; an answer posted afterwards is dropped.
class AnswerGate {
 public:
  static std::shared_ptr<AnswerGate> Open(AnswerQueue& answers);

  /// Any thread: `action` runs on the main thread at a later frame, unless the gate closes first.
  void Post(std::function<void()> action);
  /// Main thread: `action` runs `delaySeconds` of real time from now, at a later frame, unless the gate closes first.
  void PostLater(std::function<void()> action, double delaySeconds);
  void Close();

  explicit AnswerGate(AnswerQueue& answers) : answers_(&answers) {}

 private:
  std::mutex mutex_;
  AnswerQueue* answers_;
  std::shared_ptr<bool> open_ = std::make_shared<bool>(true);
};

}  // namespace Services
