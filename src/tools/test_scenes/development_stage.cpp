#include "tools/test_scenes/development_stage.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "game/tessary_manager.h"

namespace Tessary {

void DevelopmentStage::Describe(Engine::Fields<DevelopmentStage>& fields) {
  fields.Field("Scene", &DevelopmentStage::Scene).Field("WhileARockIsShown", &DevelopmentStage::WhileARockIsShown);
}

void DevelopmentStage::Awake() {
  Engine::SceneManager::KeepAcrossLoads(GetObject());
  for (const auto& aid : WhileARockIsShown)
    if (Engine::Object* object = aid.Get()) object->SetActive(false);
}

void DevelopmentStage::Start() { Engine::SceneLoader::LoadAsync(Scene); }

void DevelopmentStage::Update() {
  const Engine::Handle<Engine::Object> rock =
      TessaryManager::Instance() ? TessaryManager::CurrentRock() : Engine::Handle<Engine::Object>{};
  const bool changed = rock.Get() != shownRock_.Get();
  shownRock_ = rock;
  for (const auto& aid : WhileARockIsShown) {
    Engine::Object* object = aid.Get();
    if (!object) continue;
    // Another rock in place of the last: off first, so the aid takes the new one as it is switched on again.
    if (changed) object->SetActive(false);
    if (object->ActiveSelf() != static_cast<bool>(rock.Get())) object->SetActive(rock.Get() != nullptr);
  }
}

}  // namespace Tessary
