#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Component;
struct RoutineState;

/// A stepwise task written as a C++20 coroutine: `Routine Fade() { co_await WaitForSeconds(1); ... }`.
/// Take parameters by value; never write a capturing lambda as a coroutine, as its captures die before the body ends.
/// A routine does nothing until `Component::StartRoutine` runs it, at once, up to its first wait.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Takes the coroutine out; the caller then owns its frame.
  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

/// Refers to a started routine; empty when none was started. Awaiting an empty or finished handle waits one frame.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<RoutineState>& state) : state_(state) {}
  bool IsRunning() const;
  explicit operator bool() const { return static_cast<bool>(state_.lock()); }
  std::shared_ptr<RoutineState> State() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

// What a routine may wait for.
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
/// Game seconds: they stand still while the game is paused.
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
/// Checked once per frame; the first check is on the next frame.
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};
struct WaitForRoutine {
  RoutineHandle handle;
};

struct Routine::promise_type {
  RoutineState* state = nullptr;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  struct Awaiter {
    /// True when there is nothing to wait for, as for a nested routine that ended at once.
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };
  Awaiter await_transform(WaitForNextFrame);
  Awaiter await_transform(WaitForEndOfFrame);
  Awaiter await_transform(WaitForSeconds wait);
  Awaiter await_transform(WaitForSecondsRealtime wait);
  Awaiter await_transform(WaitUntil wait);
  Awaiter await_transform(WaitWhile wait);
  Awaiter await_transform(const WaitForRoutine& wait);
  Awaiter await_transform(RoutineHandle handle) { return await_transform(WaitForRoutine{std::move(handle)}); }
  /// Awaiting a routine runs it nested, at once; the caller goes on when it has ended.
  Awaiter await_transform(Routine&& nested);
};

}  // namespace Engine
