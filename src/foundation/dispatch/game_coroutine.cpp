/*
 * Creates two host components on first use and reaches them through static handles; one runs
 * routines for other code, the other is kept across scene loads.
 */
#include "foundation/dispatch/game_coroutine.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace Kelvorin::Extended::Common::Components {

Engine::RoutineHandle GameCoroutine::Perform(Engine::Routine task) {
  // The host isn't marked to survive a load, so the handle is tested on each call and refilled
  // when empty.
  if (!_instance) _instance = &Engine::Object::Create("GameCoroutine").AddComponent<GameCoroutine>();
  return _instance->StartRoutine(Step(std::move(task)));
}

Engine::Routine GameCoroutine::Step(Engine::Routine target) { co_await std::move(target); }

Engine::RoutineHandle GameCoroutine::Run(Engine::Routine target) { return StartRoutine(Step(std::move(target))); }

}  // namespace Kelvorin::Extended::Common::Components

namespace Kelvorin {

KelvorinSDK& KelvorinSDK::Instance() {
  if (!_instance) {
    Engine::Object& host = Engine::Object::Create("KelvorinSDK");
    _instance = &host.AddComponent<KelvorinSDK>();
    Engine::SceneManager::KeepAcrossLoads(host);
  }
  return *_instance;
}

}  // namespace Kelvorin
