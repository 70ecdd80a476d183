#include "tools/test_scenes/development_stage.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace Tessary {

void DevelopmentStage::Describe(Engine::Fields<DevelopmentStage>& fields) {
  fields.Field("Scene", &DevelopmentStage::Scene);
}

void DevelopmentStage::Awake() { Engine::SceneManager::KeepAcrossLoads(GetObject()); }

void DevelopmentStage::Start() { Engine::SceneLoader::LoadAsync(Scene); }

}  // namespace Tessary
