#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Kelvorin::SDK {

/// The one road from another thread into the game: an action handed over runs on the main thread at its next
/// frame, never inside the call.
///
/// Cost: handing over appends under a lock that is held for nothing else than appending or swapping the two
/// lists; the per-frame step is one flag read while nothing is queued. The lists swap instead of copying, so
/// their storage stays from frame to frame.
class MainThreadDispatcher : public Engine::ComponentOf<MainThreadDispatcher> {
 public:
  using Action = std::function<void()>;

  /// Makes the object "MainThreadDispatcher", kept across scene loads, unless one lives. Call once at start-up,
  /// before the first scene.
  static void Load();
  static MainThreadDispatcher* Instance() { return _instance.Get(); }

  /// Any thread. Actions from one thread run in the order handed over; an action handed over while a batch runs
  /// runs on a later frame.
  static void RunOnMainThread(Action action);

  /// Runs the batch handed over since the last frame, in order, skipping empty actions. An action that throws ends
  /// the batch; the throw reaches the frame's error handling and the actions behind it run on the next frame.
  /// The component calls this once a frame.
  static void RunQueued();

  /// Forgets queued actions; for tests.
  static void Reset();

 protected:
  void Update() override { RunQueued(); }

 private:
  static std::vector<Action> WithCapacity();

  static inline Engine::Handle<MainThreadDispatcher> _instance;
  /// Set under the lock while `_backlog` holds actions the main thread has not picked up; read once a frame
  /// without it, where a stale read only delays the batch by a frame.
  static inline std::atomic<bool> _queued{false};
  /// Handed over since the last pick-up.
  static inline std::vector<Action> _backlog = WithCapacity();
  /// The batch the main thread is running.
  static inline std::vector<Action> _actions = WithCapacity();
  /// Guards `_backlog`, the exchange of the two lists and `_queued`.
  static inline std::mutex lock_;
};

}  // namespace Kelvorin::SDK
