/*
 * Manages ownership of coroutine frames and turns each `co_await` in a routine into a wait record.
 * The `await_transform` overloads write the kind of wait and its deadline, condition or target
 * into the RoutineState behind the promise. The awaiter itself only suspends; RoutineRunner reads
 * the record later and decides when to resume.
 */
#include "engine/routines/routine.h"

#include "engine/core/failure.h"
#include "engine/routines/routine_runner.h"
#include "engine/time/time.h"

namespace Engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    // Emptying `other` leaves the frame with one owner, so it is destroyed once.
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->finished;
}

// Rethrowing gives access to the exception's type. Once it is reported the coroutine goes to its
// final suspend point, so the runner finishes it like one that returned normally.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    ReportUncaught(error);
  }
}

namespace {

using Wait = RoutineState::Wait;

Routine::promise_type::Awaiter Begin(RoutineState* state, Wait wait) {
  if (state) {
    state->wait = wait;
    state->waitFrame = Time::FrameCount();
  }
  return {};
}

}  // namespace

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForNextFrame) {
  return Begin(state, Wait::NextFrame);
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
  return Begin(state, Wait::EndOfFrame);
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
  auto awaiter = Begin(state, Wait::GameSeconds);
  // The deadline is absolute: a wait of 2.5 begun at game time 10 ends at the first check with a
  // time of 12.5 or more. No frame is compared, so a wait of 0 can end in the frame it began.
  if (state) state->waitEnd = Time::GameTime() + wait.seconds;
  return awaiter;
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
  auto awaiter = Begin(state, Wait::RealSeconds);
  if (state) state->waitEnd = Time::RealTime() + wait.seconds;
  return awaiter;
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil wait) {
  auto awaiter = Begin(state, Wait::Until);
  if (state) state->condition = std::move(wait.condition);
  return awaiter;
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitWhile wait) {
  auto awaiter = Begin(state, Wait::While);
  if (state) state->condition = std::move(wait.condition);
  return awaiter;
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const WaitForRoutine& wait) {
  auto awaiter = Begin(state, Wait::Other);
  // `other` is weak, so waiting does not keep the target alive. An empty handle leaves it expired,
  // which the runner treats as ended from the next frame on.
  if (state) state->other = wait.handle.State();
  return awaiter;
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
  if (!state || !nested) return Begin(state, Wait::NextFrame);
  // Launch runs the child up to its first wait right here, while the caller still counts as
  // running. A child that ends at once gives a ready awaiter, and the caller goes on without
  // suspending.
  auto child = RoutineRunner::Launch(*state->host, nested.Release());
  if (child->finished) return {.ready = true};
  // `nested` owns the child so that finishing the caller stops it too; `other` is what the runner
  // polls.
  state->nested = child;
  auto awaiter = Begin(state, Wait::Other);
  state->other = child;
  return awaiter;
}

}  // namespace Engine
