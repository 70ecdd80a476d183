#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "foundation/events/public_event.h"
#include "foundation/legacy/game_phase_state.h"
#include "foundation/scene/singleton_component.h"

namespace Kelvorin::SDK::Flow {

/// What every phase shares, whatever its type: the state machine, its event and the link to the next phase.
/// Phases derive from `GamePhase<T>`, never from this directly.
///
/// Created → Initializing → Initialized once; then Starting → Running → Stopping → Completed on every start, after
/// which the next phase, when set, is started. A completed phase may be started again without a new initialisation.
class GamePhaseBase : public Engine::ComponentOf<GamePhaseBase>, public IGamePhase {
 public:
  static void Describe(Engine::Fields<GamePhaseBase>& fields);

  /// Raised on every change of state, never for a change to the state it already is in.
  Kelvorin::Extended::Common::Data::PublicEvent<PhaseStateChanged> StateChanged;

  Enums::PhaseState State() const override { return _state; }
  Enums::PhaseInitialization Initialization() const override { return _initialization; }
  void SetInitialization(Enums::PhaseInitialization initialization) { _initialization = initialization; }
  /// Started when this phase completes; null ends the chain there. A next phase that is a component is held weakly:
  /// once destroyed, the chain ends here too.
  void SetNextPhase(IGamePhase* next);

  Engine::RoutineHandle InitializePhase() override;
  void StartPhase() override;

 protected:
  void Start() override;

  // A phase's own work. Each ends at once here.
  virtual Engine::Routine PerformInitialization();
  virtual Engine::Routine PerformPhaseStart();
  virtual Engine::Routine PerformPhaseRun();
  virtual Engine::Routine PerformPhaseEnd();

  void ChangeState(Enums::PhaseState next);

 private:
  bool CanStartPhase() const;
  Engine::Routine InitializationProcess();
  Engine::Routine PerformPhase();
  Engine::Routine FirstFrame();

  Enums::PhaseState _state = Enums::PhaseState::Created;
  Enums::PhaseInitialization _initialization = Enums::PhaseInitialization::External;
  IGamePhase* _nextPhase = nullptr;
  Engine::Handle<Engine::Tracked> nextLife_;
  bool nextTracked_ = false;
};

/// The base of the phase `T`: a scene-wide singleton (`T::Instance()`) that runs one step of a flow.
template <class T>
class GamePhase : public SingletonComponent<T, GamePhaseBase> {
 protected:
  void Awake() override {
    SingletonComponent<T, GamePhaseBase>::Awake();
    this->ChangeState(Enums::PhaseState::Created);
  }
};

}  // namespace Kelvorin::SDK::Flow
