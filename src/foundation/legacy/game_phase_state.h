#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/enum_names.h"

namespace Kelvorin::SDK::Flow::Enums {

/// Where a phase is in its life; values are stored in scene data.
enum class PhaseState {
  Created = 0,
  Initializing = 1,
  Initialized = 2,
  Starting = 3,
  Running = 4,
  Stopping = 5,
  Completed = 6
};

/// Who initialises a phase: someone calling `InitializePhase` (`External`), or the phase itself on its first frame.
enum class PhaseInitialization { External = 0, OnStart = 1 };

}  // namespace Kelvorin::SDK::Flow::Enums

namespace Kelvorin::SDK::Flow {

/// The argument of a phase's `StateChanged`.
struct PhaseStateChanged {
  Enums::PhaseState Previous = Enums::PhaseState::Created;
  Enums::PhaseState Current = Enums::PhaseState::Created;

  PhaseStateChanged() = default;
  PhaseStateChanged(Enums::PhaseState previous, Enums::PhaseState current) : Previous(previous), Current(current) {}
  bool operator==(const PhaseStateChanged&) const = default;
};

/// One link of a chain of phases: a phase starts the next one when it completes.
class IGamePhase {
 public:
  virtual Enums::PhaseState State() const = 0;
  virtual Enums::PhaseInitialization Initialization() const = 0;
  /// Runs start, run and end once more; only from `Initialized` or `Completed`, otherwise nothing happens.
  virtual void StartPhase() = 0;
  /// Starts initialisation and hands back its routine; absent unless the phase is still `Created`.
  virtual Engine::RoutineHandle InitializePhase() = 0;

 protected:
  ~IGamePhase() = default;
};

}  // namespace Kelvorin::SDK::Flow

template <>
struct Engine::EnumNames<Kelvorin::SDK::Flow::Enums::PhaseState> {
  using E = Kelvorin::SDK::Flow::Enums::PhaseState;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::Created, "Created"},    {E::Initializing, "Initializing"}, {E::Initialized, "Initialized"},
      {E::Starting, "Starting"},  {E::Running, "Running"},           {E::Stopping, "Stopping"},
      {E::Completed, "Completed"}};
};

template <>
struct Engine::EnumNames<Kelvorin::SDK::Flow::Enums::PhaseInitialization> {
  using E = Kelvorin::SDK::Flow::Enums::PhaseInitialization;
  static constexpr std::pair<E, const char*> Table[] = {{E::External, "External"}, {E::OnStart, "OnStart"}};
};
