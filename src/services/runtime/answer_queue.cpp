/*
 * Keeps callbacks until a pump runs them. Post adds straight to the waiting list, while workers
 * add to a locked intake list that the next pump empties into it.
 */
#include "services/runtime/answer_queue.h"

#include "engine/core/failure.h"
#include "engine/time/time.h"

namespace Services {

void AnswerQueue::Post(Action action, double delaySeconds) {
  waiting_.push_back({std::move(action), Engine::Time::FrameCount(), Engine::Time::RealTime() + delaySeconds});
}

void AnswerQueue::PostFromAnyThread(Action action, std::uint64_t notBeforeFrame, double notBeforeRealSeconds) {
  const std::scoped_lock lock(incomingMutex_);
  incoming_.push_back({std::move(action), notBeforeFrame, notBeforeRealSeconds});
}

void AnswerQueue::Pump() {
  {
    // The lock ends with this block, so a running answer can itself call PostFromAnyThread without
    // deadlock.
    const std::scoped_lock lock(incomingMutex_);
    for (Waiting& answer : incoming_) waiting_.push_back(std::move(answer));
    incoming_.clear();
  }
  const std::uint64_t frame = Engine::Time::FrameCount();
  const double now = Engine::Time::RealTime();
  std::vector<Waiting> due;
  // Due answers are moved out before any runs, so one that posts again cannot disturb the loop.
  // Posted in frame 10, an answer stays through 10 and may run in 11.
  std::erase_if(waiting_, [&](Waiting& answer) {
    if (answer.PostedFrame >= frame || answer.DueRealSeconds > now) return false;
    due.push_back(std::move(answer));
    return true;
  });
  for (Waiting& answer : due) Engine::Guarded(answer.Run);
}

std::size_t AnswerQueue::Pending() const {
  const std::scoped_lock lock(incomingMutex_);
  return waiting_.size() + incoming_.size();
}

void AnswerQueue::Clear() {
  const std::scoped_lock lock(incomingMutex_);
  waiting_.clear();
  incoming_.clear();
}

}  // namespace Services
