#include "foundation/dispatch/main_thread_dispatcher.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/log.h"

namespace Kelvorin::SDK {

std::vector<MainThreadDispatcher::Action>& MainThreadDispatcher::Backlog() {
  static std::vector<Action> backlog = [] {
    std::vector<Action> list;
    list.reserve(8);
    return list;
  }();
  return backlog;
}

std::vector<MainThreadDispatcher::Action>& MainThreadDispatcher::Actions() {
  static std::vector<Action> actions = [] {
    std::vector<Action> list;
    list.reserve(8);
    return list;
  }();
  return actions;
}

void MainThreadDispatcher::Load() {
  if (!instance_) {
    Engine::Object& host = Engine::Object::Create("MainThreadDispatcher");
    instance_ = &host.AddComponent<MainThreadDispatcher>();
    Engine::SceneManager::KeepAcrossLoads(host);
  }
  Platform::Log::Info("Main Thread Dispatcher Loaded");
}

void MainThreadDispatcher::RunOnMainThread(Action action) {
  const std::lock_guard guard(lock_);
  Backlog().push_back(std::move(action));
  queued_.store(true, std::memory_order_release);
}

void MainThreadDispatcher::RunQueued() {
  if (!queued_.load(std::memory_order_acquire)) return;
  std::vector<Action>& actions = Actions();
  {
    const std::lock_guard guard(lock_);
    std::swap(Backlog(), actions);
    queued_.store(false, std::memory_order_release);
  }
  for (size_t i = 0; i < actions.size(); ++i) {
    if (!actions[i]) continue;
    try {
      actions[i]();
    } catch (...) {
      // The rest of the batch goes ahead of anything handed over since, so the order holds and none runs twice.
      {
        const std::lock_guard guard(lock_);
        std::vector<Action>& backlog = Backlog();
        backlog.insert(backlog.begin(), std::make_move_iterator(actions.begin() + static_cast<long>(i) + 1),
                       std::make_move_iterator(actions.end()));
        if (!backlog.empty()) queued_.store(true, std::memory_order_release);
      }
      actions.clear();
      throw;
    }
  }
  actions.clear();
}

void MainThreadDispatcher::Reset() {
  const std::lock_guard guard(lock_);
  Backlog().clear();
  Actions().clear();
  queued_.store(false);
}

}  // namespace Kelvorin::SDK
