/*
 * Keeps the started routines in one shared list and decides at two points of the frame which of
 * them go on. Launch adds a routine and runs it to its first wait; later passes test the recorded
 * wait, resume what is ready and finally drop the finished ones. A routine that is running cannot
 * be torn down, so stopping it sets a flag that is acted on once it suspends. Nothing here locks,
 * so all calls must come from one thread.
 */
#include "engine/routines/routine_runner.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

std::vector<std::shared_ptr<RoutineState>> states;
// A stack, because a running routine can start or await another, which then runs inside it; the
// innermost is at the back.
std::vector<RoutineState*> runningStack;

bool HostCanRun(const RoutineState& state) {
  // `host` is a raw pointer that may outlive its component, so the shared liveness record must be
  // tested before it is followed.
  return state.hostLife && state.hostLife->alive && state.host->GetObject().ActiveInHierarchy();
}

}  // namespace

RoutineState::~RoutineState() {
  if (coroutine) coroutine.destroy();
}

RoutineState* RoutineRunner::Current() { return runningStack.empty() ? nullptr : runningStack.back(); }

std::shared_ptr<RoutineState> RoutineRunner::Launch(Component& host, Routine::Handle coroutine) {
  auto state = std::make_shared<RoutineState>();
  state->coroutine = coroutine;
  state->host = &host;
  state->hostLife = host.Life();
  // Must be set before the first resume, since the body's first `co_await` writes its wait through
  // this pointer. The state destroys the frame at the latest in its own destructor, so the promise
  // does not outlast it.
  coroutine.promise().state = state.get();
  states.push_back(state);
  Resume(*state);
  return state;
}

RoutineHandle RoutineRunner::Start(Component& host, Routine routine) {
  if (!routine) return {};
  if (!host.IsAlive() || !host.GetObject().ActiveInHierarchy())
    throw InvalidOperationError("routine cannot start on inactive object: name=" + host.Name());
  return RoutineHandle(Launch(host, routine.Release()));
}

void RoutineRunner::Resume(RoutineState& state) {
  // Cleared before resuming, because the body records its next wait during `resume()`; clearing
  // afterwards would wipe that out.
  state.wait = RoutineState::Wait::None;
  state.condition = nullptr;
  state.running = true;
  runningStack.push_back(&state);
  state.coroutine.resume();
  runningStack.pop_back();
  state.running = false;
  if (state.coroutine.done() || state.stopRequested) Finish(state);
}

void RoutineRunner::Finish(RoutineState& state) {
  if (state.finished) return;
  // Set before any teardown, so a Stop reached from the destructor of a local in the dying frame
  // returns at once.
  state.finished = true;
  if (state.nested) Stop(state.nested);
  state.nested.reset();
  // A frame may only be destroyed while it is suspended; a running one ends at its next wait.
  if (!state.running && state.coroutine) {
    state.coroutine.destroy();
    state.coroutine = {};
  }
}

void RoutineRunner::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->finished) return;
  // This also covers a caller whose nested routine is on its first run: both are marked running,
  // and the caller finishes only after it suspends itself.
  if (state->running) {
    state->stopRequested = true;
    return;
  }
  Finish(*state);
}

void RoutineRunner::StopAllOf(const Component& host) {
  for (const auto& state : std::vector(states))
    if (state->host == &host) Stop(state);
}

void RoutineRunner::Resume(bool endOfFrame) {
  using Wait = RoutineState::Wait;
  const uint64_t frame = Time::FrameCount();
  // Resumed routines can start others, which grows `states` and would invalidate its iterators.
  // The copy avoids that and keeps each state alive; routines started during the pass are first
  // looked at in the next one.
  for (const auto& state : std::vector(states)) {
    if (state->finished || state->running) continue;
    if (!HostCanRun(*state)) {
      Finish(*state);
      continue;
    }
    if (endOfFrame != (state->wait == Wait::EndOfFrame)) continue;
    bool ready = false;
    switch (state->wait) {
      case Wait::None: break;
      // A wait begun in frame 7 is not ready in frame 7 (7 < 7 fails) but is in frame 8.
      case Wait::NextFrame: ready = state->waitFrame < frame; break;
      // No frame test is needed: a routine that waits for the end of frame again during this pass
      // has already been visited, so it goes on in the next such pass.
      case Wait::EndOfFrame: ready = true; break;
      case Wait::GameSeconds: ready = Time::GameTime() >= state->waitEnd; break;
      case Wait::RealSeconds: ready = Time::RealTime() >= state->waitEnd; break;
      case Wait::Until:
      case Wait::While: {
        if (state->waitFrame >= frame) break;
        bool holds = false;
        try {
          // An empty condition counts as false, so WaitUntil keeps waiting on it while WaitWhile
          // ends at its first check.
          holds = state->condition && state->condition();
        } catch (const std::exception& error) {
          ReportUncaught(error);
          Finish(*state);
          // Goes on to the next routine of the outer loop, past the resume below; this one's frame
          // is already destroyed.
          continue;
        }
        ready = state->wait == Wait::Until ? holds : !holds;
        break;
      }
      case Wait::Other: {
        const auto other = state->other.lock();
        ready = (!other || other->finished) && state->waitFrame < frame;
        // A nested routine that ended during this frame lets its caller go on in the same frame.
        if (other && other->finished && state->nested == other) ready = true;
        break;
      }
    }
    if (ready) {
      if (state->wait == Wait::Other) state->nested.reset();
      Resume(*state);
    }
  }
  std::erase_if(states, [](const auto& state) { return state->finished; });
}

void RoutineRunner::ResumeAfterUpdate() { Resume(false); }
void RoutineRunner::ResumeAtEndOfFrame() { Resume(true); }

size_t RoutineRunner::Count() {
  // Finished routines stay listed until the end of a pass, so the size of `states` could be too
  // high.
  return std::count_if(states.begin(), states.end(), [](const auto& state) { return !state->finished; });
}

void RoutineRunner::Clear() {
  for (const auto& state : states) Stop(state);
  states.clear();
}

}  // namespace Engine
