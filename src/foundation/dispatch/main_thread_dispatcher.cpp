/*
 * Moves actions from other threads to the main thread through two lists: callers append to one
 * under a lock, and the frame step swaps it for the other and runs the batch unlocked. An atomic
 * flag lets idle frames skip the lock.
 */
#include "foundation/dispatch/main_thread_dispatcher.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/log.h"

namespace Kelvorin::SDK {

std::vector<MainThreadDispatcher::Action> MainThreadDispatcher::WithCapacity() {
  std::vector<Action> list;
  list.reserve(8);
  return list;
}

void MainThreadDispatcher::Load() {
  if (!_instance) {
    Engine::Object& host = Engine::Object::Create("MainThreadDispatcher");
    _instance = &host.AddComponent<MainThreadDispatcher>();
    Engine::SceneManager::KeepAcrossLoads(host);
  }
  Platform::Log::Info("Main Thread Dispatcher Loaded");
}

void MainThreadDispatcher::RunOnMainThread(Action action) {
  const std::lock_guard guard(lock_);
  _backlog.push_back(std::move(action));
  _queued.store(true, std::memory_order_release);
}

void MainThreadDispatcher::RunQueued() {
  if (!_queued.load(std::memory_order_acquire)) return;
  std::vector<Action>& actions = _actions;
  {
    const std::lock_guard guard(lock_);
    // `_actions` was cleared at the end of the last batch, so callers get an empty list with its
    // storage kept.
    std::swap(_backlog, actions);
    _queued.store(false, std::memory_order_release);
  }
  for (size_t i = 0; i < actions.size(); ++i) {
    if (!actions[i]) continue;
    try {
      // Runs without the lock, so an action may itself call RunOnMainThread without deadlock.
      actions[i]();
    } catch (...) {
      // The rest of the batch goes ahead of anything handed over since, so the order holds and none runs twice.
      {
        const std::lock_guard guard(lock_);
        std::vector<Action>& backlog = _backlog;
        // If B throws in the batch A, B, C while D is already waiting, the backlog becomes C, D.
        backlog.insert(backlog.begin(), std::make_move_iterator(actions.begin() + static_cast<long>(i) + 1),
                       std::make_move_iterator(actions.end()));
        // The swap cleared the flag; without this the remainder would wait for the next handover.
        if (!backlog.empty()) _queued.store(true, std::memory_order_release);
      }
      actions.clear();
      throw;
    }
  }
  actions.clear();
}

void MainThreadDispatcher::Reset() {
  const std::lock_guard guard(lock_);
  _backlog.clear();
  _actions.clear();
  _queued.store(false);
}

}  // namespace Kelvorin::SDK
