#include "foundation/dispatch/game_coroutine.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace Kelvorin::Extended::Common::Components {

Engine::RoutineHandle GameCoroutine::Perform(Engine::Routine task) {
  if (!instance_) instance_ = &Engine::Object::Create("GameCoroutine").AddComponent<GameCoroutine>();
  return instance_->StartRoutine(Step(std::move(task)));
}

Engine::Routine GameCoroutine::Step(Engine::Routine target) { co_await std::move(target); }

Engine::RoutineHandle GameCoroutine::Run(Engine::Routine target) { return StartRoutine(Step(std::move(target))); }

}  // namespace Kelvorin::Extended::Common::Components

namespace Kelvorin {

KelvorinSDK& KelvorinSDK::Instance() {
  if (!instance_) {
    Engine::Object& host = Engine::Object::Create("KelvorinSDK");
    instance_ = &host.AddComponent<KelvorinSDK>();
    Engine::SceneManager::KeepAcrossLoads(host);
  }
  return *instance_;
}

}  // namespace Kelvorin
