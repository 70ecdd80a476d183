/*
 * Drives a phase through its states with routines: initialisation leaves Created once, and each
 * start then awaits the start, run and end steps in turn before handing over to the next phase.
 * The initialise and start calls check the state first, so one made at the wrong moment changes
 * nothing.
 */
#include "foundation/legacy/game_phase.h"

#include "foundation/logging/component_logging.h"

namespace Kelvorin::SDK::Flow {

using Enums::PhaseInitialization;
using Enums::PhaseState;
using Kelvorin::Extended::Common::Extensions::LogMessage;

void GamePhaseBase::Describe(Engine::Fields<GamePhaseBase>& fields) {
  fields.Field("_initialization", &GamePhaseBase::_initialization).Field("StateChanged", &GamePhaseBase::StateChanged);
}

void GamePhaseBase::Start() {
  if (_initialization == PhaseInitialization::OnStart) StartRoutine(FirstFrame());
}

Engine::Routine GamePhaseBase::FirstFrame() { co_await InitializePhase(); }

void GamePhaseBase::SetNextPhase(IGamePhase* next) {
  _nextPhase = next;
  // The flag records whether the next phase is engine-tracked, since an empty handle alone could
  // not tell a destroyed component from an object that was never tracked.
  auto* tracked = dynamic_cast<Engine::Tracked*>(next);
  nextLife_ = tracked;
  nextTracked_ = tracked != nullptr;
}

Engine::RoutineHandle GamePhaseBase::InitializePhase() {
  if (_state != PhaseState::Created) return {};
  ChangeState(PhaseState::Initializing);
  return StartRoutine(InitializationProcess());
}

void GamePhaseBase::StartPhase() {
  if (!CanStartPhase()) return;
  // The state changes before the routine starts, so a second call, even from a listener of this
  // change, fails the check above.
  ChangeState(PhaseState::Starting);
  StartRoutine(PerformPhase());
}

bool GamePhaseBase::CanStartPhase() const {
  return _state == PhaseState::Initialized || _state == PhaseState::Completed;
}

Engine::Routine GamePhaseBase::InitializationProcess() {
  LogMessage(*this, "InitializingPhase");
  co_await PerformInitialization();
  ChangeState(PhaseState::Initialized);
}

Engine::Routine GamePhaseBase::PerformPhase() {
  co_await PerformPhaseStart();
  ChangeState(PhaseState::Running);
  co_await PerformPhaseRun();
  ChangeState(PhaseState::Stopping);
  co_await PerformPhaseEnd();
  ChangeState(PhaseState::Completed);
  // An untracked next phase is reached through the raw pointer alone, so it must still be alive
  // here.
  if (_nextPhase && (!nextTracked_ || nextLife_)) _nextPhase->StartPhase();
}

Engine::Routine GamePhaseBase::PerformInitialization() { co_return; }
Engine::Routine GamePhaseBase::PerformPhaseStart() { co_return; }
Engine::Routine GamePhaseBase::PerformPhaseRun() { co_return; }
Engine::Routine GamePhaseBase::PerformPhaseEnd() { co_return; }

void GamePhaseBase::ChangeState(PhaseState next) {
  if (next == _state) return;
  LogMessage(*this, "ChangingState: {0} --> {1}", Engine::EnumName(_state), Engine::EnumName(next));
  const PhaseState previous = _state;
  // Stored before the event is raised, so a listener that reads `State()` sees the new value.
  _state = next;
  StateChanged.Invoke(PhaseStateChanged(previous, next));
}

}  // namespace Kelvorin::SDK::Flow
