/*
 * Eases a stored parallax value toward the rock's turn while the game state is Play, Create or
 * Edit, and swaps the remembered camera and scale on request.
 */
#include "game/background_manager.h"

#include <glm/geometric.hpp>

#include "engine/render/components/camera.h"
#include "engine/time/time.h"
#include "game/tessary_manager.h"

namespace Tessary {

void BackgroundManager::Describe(Engine::Fields<BackgroundManager>&) {}

Engine::Camera* BackgroundManager::SwitchMode(Engine::Camera* camera, float scale) {
  Engine::Camera* previous = camera_.Get();
  camera_ = camera;
  scale_ = scale;
  GetObject().GetTransform().SetLocalScale(Engine::Vector3(scale));
  return previous;
}

void BackgroundManager::Update() {
  const TessaryManager* manager = TessaryManager::Instance();
  if (!manager) return;
  const GameState state = manager->State();
  if (state != GameState::Play && state != GameState::Create && state != GameState::Edit) return;
  // A frame of 0.02 s closes 3 x 0.02 = 6% of the gap; a gap of 0.0001 or less is left alone.
  if (glm::length(rotation_ - parallax_) > 0.0001F)
    parallax_ += (rotation_ - parallax_) * 3.0F * Engine::Time::DeltaTime();
}

}  // namespace Tessary
