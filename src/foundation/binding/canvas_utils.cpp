/*
 * Caches one scene node as the canvas and answers name lookups and scale queries against it.
 * GetCanvas and FindInCanvas run Init first, which fills the shared handle under the default name
 * when it tests empty, while SetCanvas can replace it at any time. A failed lookup leaves the
 * handle alone, so with an empty one the next such call searches again.
 */
#include "foundation/binding/canvas_utils.h"

#include "engine/core/failure.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene.h"
#include "foundation/binding/entity_utils.h"
#include "platform/log.h"

namespace Kelvorin::SDK::Utilities::CanvasUtils {

namespace {

Engine::Handle<Engine::Transform> canvas;

}  // namespace

Engine::Transform* GetCanvas() {
  Init();
  return canvas.Get();
}

void Init() {
  if (!canvas) SetCanvas(DEFAULT_CANVAS_NAME);
}

void SetCanvas(std::string_view gameObjectName) {
  Platform::Log::Info("Initializing CanvasUtils");
  Engine::Object* found = Engine::SceneManager::FindObject(std::string(gameObjectName));
  if (!found) {
    Platform::Log::Error("CanvasUtils Couldn't find object: " + std::string(gameObjectName));
    return;
  }
  canvas = &found->GetTransform();
}

Engine::Transform* FindInCanvas(std::string_view targetName) {
  Init();
  return EntityUtils::GetDeepChild(canvas.Required(), targetName);
}

Engine::Object& FindEntityInCanvas(std::string_view targetName) {
  Engine::Transform* node = FindInCanvas(targetName);
  if (!node) throw Engine::NullError("no object named " + std::string(targetName) + " in the canvas");
  return node->GetObject();
}

Engine::Vector3 LossyScaleInCanvas(const Engine::Transform& transform) {
  // Init is not run here: with an empty handle stop is null and the product runs up to the root.
  // Local scales 2 and 0.5 below the canvas give 1.
  const Engine::Transform* stop = canvas.Get();
  Engine::Vector3 scale(1);
  for (const Engine::Transform* node = &transform; node && node != stop; node = node->Parent())
    scale *= node->LocalScale();
  return scale;
}

}  // namespace Kelvorin::SDK::Utilities::CanvasUtils
