#include "services/desktop/answer_gate.h"

#include "services/runtime/answer_queue.h"

namespace Services {

std::shared_ptr<AnswerGate> AnswerGate::Open(AnswerQueue& answers) { return std::make_shared<AnswerGate>(answers); }

void AnswerGate::Post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  if (!answers_) return;
  // The queue may outlive the owner by a pump: the action checks the gate again when it runs.
  answers_->PostFromAnyThread([open = open_, action = std::move(action)] {
    if (*open) action();
  });
}

void AnswerGate::PostLater(std::function<void()> action, double delaySeconds) {
  std::lock_guard lock(mutex_);
  if (!answers_) return;
  answers_->Post(
      [open = open_, action = std::move(action)] {
        if (*open) action();
      },
      delaySeconds);
}

void AnswerGate::Close() {
  std::lock_guard lock(mutex_);
  answers_ = nullptr;
  *open_ = false;
}

}  // namespace Services
