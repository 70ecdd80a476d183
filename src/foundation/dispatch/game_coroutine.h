#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Kelvorin::Extended::Common::Components {

/// A shared host for routines that must not depend on the object that asked for them. The host object
/// "GameCoroutine" lives in the scene that was active when it was made; after a scene change the next call makes a
/// new one, and the routines of the old one end with it.
class GameCoroutine : public Engine::ComponentOf<GameCoroutine> {
 public:
  /// Runs `task` as a nested routine on the host, at once up to its first wait.
  static Engine::RoutineHandle Perform(Engine::Routine task);
  static GameCoroutine* Instance() { return _instance.Get(); }

 private:
  static Engine::Routine Step(Engine::Routine target);
  /// Starts `Step(target)` on this host.
  Engine::RoutineHandle Run(Engine::Routine target);

  static inline Engine::Handle<GameCoroutine> _instance;
};

}  // namespace Kelvorin::Extended::Common::Components

namespace Kelvorin::Extended::Common::Extensions {

inline namespace ComponentCoroutineExtensions {

/// Stops `target` on `source` when it is present; an empty handle does nothing.
template <std::derived_from<Engine::Component> T>
T& CancelCoroutine(T& source, const Engine::RoutineHandle& target) {
  if (target) source.StopRoutine(target);
  return source;
}

}  // namespace ComponentCoroutineExtensions

}  // namespace Kelvorin::Extended::Common::Extensions

namespace Kelvorin {

/// A hidden host object for the SDK, "KelvorinSDK", kept across scene loads and made on first use. Nothing in the
/// game runs on it.
class KelvorinSDK : public Engine::ComponentOf<KelvorinSDK> {
 public:
  static KelvorinSDK& Instance();

 private:
  static inline Engine::Handle<KelvorinSDK> _instance;
};

}  // namespace Kelvorin
