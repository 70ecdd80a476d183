/*
 * Takes one picture per rock by placing a copy at the stage's pose, clearing it to its unpainted
 * look and having the camera manager render it. The work runs as a routine over many frames: the
 * scene's other roots go off, the rocks follow one by one, then the roots get their flags back.
 * `_originalState` carries these flags from `SwitchSceneOff` to `RestoreScene`, so the two belong
 * together in that order. Events announce the count first, then each icon, then the end.
 */
#include "tools/capture/rock_default_icon_capture.h"

#include "data/paintings/plonket_data.h"
#include "data/rocks/load_resource.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/core/failure.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "foundation/logging/component_logging.h"
#include "foundation/logging/null_guards.h"
#include "game/collections/rock_collection_manager.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/rock/plonket_rotator.h"
#include "painting/stage/cam_manager.h"
#include "painting/stage/environment_reflections_override.h"
#include "painting/stage/lights_manager.h"
#include "platform/log.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::LogMessage;
using Kelvorin::Extended::Common::Extensions::ThrowIfNull;

void RockDefaultIconCapture::Describe(Engine::Fields<RockDefaultIconCapture>& fields) {
  fields.Field("TargetCollection", &RockDefaultIconCapture::TargetCollection)
      .Field("CaptureStarted", &RockDefaultIconCapture::CaptureStarted)
      .Field("CaptureFinished", &RockDefaultIconCapture::CaptureFinished)
      .Operation("CaptureIcons", &RockDefaultIconCapture::CaptureIcons);
}

void RockDefaultIconCapture::CaptureIcons() {
  Icons.clear();
  StartRoutine(CaptureRoutine());
}

// A target collection wins. Without one, the manager's collections are wrapped in a
// `GameRockCollections` so that the shared extension can list their rocks; only then is the
// manager needed, and its absence throws.
std::vector<std::shared_ptr<RockData>> RockDefaultIconCapture::RocksToCapture() const {
  if (TargetCollection) return TargetCollection->Rocks();
  GameRockCollections ordered;
  const RockCollectionManager* manager = RockCollectionManager::Instance();
  if (!manager) throw Engine::NullError("no collection manager to take the rocks from");
  ordered._themedCollections = manager->Collections();
  return RockCollectionExtensions::GetAllRocks(ordered);
}

void RockDefaultIconCapture::SwitchSceneOff() {
  Platform::Log::Info("DisablingRuntimeScene");
  _originalState.clear();
  const Engine::Object& own = GetObject();
  for (const auto& root : Engine::SceneManager::Active().Roots()) {
    // This object is left on, as the copies are shown below it.
    if (root.get() == &own || root->IsDestroying()) continue;
    // The flag is read before the root goes off, so a root that was already inactive stays so
    // after the restore.
    _originalState.emplace_back(root.get(), root->ActiveSelf());
    root->SetActive(false);
  }
  // The camera and lights managers may sit below a root that just went off: their own objects come back on.
  ThrowIfNull(LightsManager::Instance())->GetObject().SetActive(true);
  ThrowIfNull(CamManager::Instance())->GetObject().SetActive(true);
}

void RockDefaultIconCapture::RestoreScene() {
  Platform::Log::Info("ResettingRuntimeScene");
  // A handle whose object was destroyed during the capture yields null and is skipped.
  for (const auto& [root, active] : _originalState)
    if (Engine::Object* object = root.Get()) object->SetActive(active);
}

Engine::Routine RockDefaultIconCapture::CaptureRoutine() {
  capturing_ = true;
  LogMessage(*this, "StartingIconCapturingProcess");
  const Engine::Transform& stage = ThrowIfNull(TessaryManager::Instance())->GetTransform();
  Engine::Transform& holder = GetTransform();
  holder.SetPosition(stage.Position());
  holder.SetRotation(stage.Rotation());
  holder.SetLocalScale(stage.LocalScale());
  co_await Engine::WaitForNextFrame{};

  SwitchSceneOff();
  co_await Engine::WaitForNextFrame{};

  const std::vector<std::shared_ptr<RockData>> rocks = RocksToCapture();
  CaptureStarted.Invoke(static_cast<int>(rocks.size()));

  for (const std::shared_ptr<RockData>& rock : rocks) {
    LogMessage(*this, "CapturingIcon: " + rock->PrefabId());
    ThrowIfNull(TessaryManager::Instance())->ResetEnvironmentReflections();

    Engine::Object& copy =
        Engine::SceneLoader::InstantiateTemplate(LoadResource::RockPrefab(rock->PrefabId()), &holder);
    Engine::Transform& place = copy.GetTransform();
    place.SetLocalScale(Engine::Vector3(1));
    place.SetLocalPosition(Engine::Vector3(0));
    place.SetLocalEulerAngles(Engine::Vector3(0));
    if (auto* rotator = copy.GetComponent<PlonketRotator>()) rotator->GoToOrigin(0);
    // Position and scale are set again in case the rotator's return to its origin changed them;
    // the rotation stays as the rotator left it.
    place.SetLocalPosition(Engine::Vector3(0));
    place.SetLocalScale(Engine::Vector3(1));
    if (auto* reflections = copy.GetComponent<EnvironmentReflectionsOverride>()) reflections->Initialize();
    MeshPainter& painter = *ThrowIfNull(copy.GetComponent<MeshPainter>(), "rock has no painter: " + rock->PrefabId());
    painter.Init(PlonketData::New(), RockRebuildOptions::UseFastPaint);
    co_await Engine::WaitForNextFrame{};

    // Clearing needs the painter initialised above and has to come before the render, so that the
    // icon shows no paint.
    painter.ClearToUnpaintedColor();
    std::shared_ptr<Engine::Texture> icon = ThrowIfNull(CamManager::Instance())->RenderIcon();
    Icons.push_back(icon);
    co_await Engine::WaitForNextFrame{};

    IconCaptured.Invoke({icon, rock});
    // The copy goes off before the next one is made at the same place, or both would be in the
    // next icon.
    copy.SetActive(false);
    co_await Engine::WaitForNextFrame{};
  }

  co_await Engine::WaitForNextFrame{};
  // The order matters to listeners: when `CaptureFinished` is raised, the scene is restored and
  // `IsCapturing` is false.
  RestoreScene();
  capturing_ = false;
  CaptureFinished.Invoke();
}

}  // namespace Tessary
