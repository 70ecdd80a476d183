/*
 * Moves and scales the world root in answer to two events. Start hooks the game state and the play
 * controls to the two handlers; each handler picks a set of markers and gives it to
 * UpdateWorldNextFrame, which runs UpdateWorld a frame later. UpdateWorld stores the camera's
 * aspect before it asks for the factor, because CalculateRatioFactor reads that field and takes no
 * argument.
 */
#include "painting/stage/world_transform_manager.h"

#include "engine/render/components/camera.h"
#include "engine/scene/object.h"
#include "foundation/legacy/game_utils_delays.h"
#include "foundation/logging/null_guards.h"
#include "game/tessary_manager.h"
#include "ui/play/play_area.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;

void WorldTransformManager::Describe(Engine::Fields<WorldTransformManager>& fields) {
  fields.Field("_currentRatio", &WorldTransformManager::_currentRatio)
      .Field("SourceRatio", &WorldTransformManager::SourceRatio)
      .Field("Ratio", &WorldTransformManager::Ratio)
      .Field("MainMenu", &WorldTransformManager::MainMenu)
      .Field("CreateFreePaint", &WorldTransformManager::CreateFreePaint)
      .Field("CreatePaintByNumbers", &WorldTransformManager::CreatePaintByNumbers)
      .Field("PlayAreaContinue", &WorldTransformManager::PlayAreaContinue)
      .Field("PlayAreaShare", &WorldTransformManager::PlayAreaShare);
}

void WorldTransformManager::Awake() {
  SingletonComponent::Awake();
  ratioFactor_ = 1;
}

void WorldTransformManager::Start() {
  ThrowIfNull(TessaryManager::Instance())->StateChanged.AddListener(this, &WorldTransformManager::HandleStateChanged);
  ThrowIfNull(ThrowIfNull(TessaryUI::Instance())->Play.Get())
      ->PlayMenuActivated.AddListener(this, &WorldTransformManager::HandlePlayMenu);
}

void WorldTransformManager::HandleStateChanged(GameState state) {
  if (state != GameState::Create && state != GameState::Edit) return;
  // Any mode other than PaintByNumbers gets the free-paint markers.
  UpdateWorldNextFrame(TessaryManager::GameMode() == GameMode::PaintByNumbers ? CreatePaintByNumbers : CreateFreePaint);
}

void WorldTransformManager::HandlePlayMenu(PlayMenuMode mode) {
  UpdateWorldNextFrame(mode == PlayMenuMode::ContinuePanel ? PlayAreaContinue : PlayAreaShare);
}

void WorldTransformManager::UpdateWorldNextFrame(const UILocationMarkers& markers) {
  // The closure keeps its own copy of the markers, since the reference parameter need not outlive
  // this call. GetCenterY is not asked until the frame has passed.
  GameUtils::DelayedFrameActionInvoke(*this, [this, markers] { UpdateWorld(markers); }, 1);
}

void WorldTransformManager::UpdateWorld(const UILocationMarkers& markers) {
  Engine::Transform& root = GetTransform();
  const Engine::Vector3 position = root.Position();
  root.SetPosition({position.x, markers.GetCenterY(), position.z});
  const Engine::Vector2 pixels = ThrowIfNull(Engine::Camera::Main())->PixelSize();
  _currentRatio = pixels.x / pixels.y;
  ratioFactor_ = CalculateRatioFactor();
  root.SetLocalScale(Engine::Vector3(ratioFactor_));
}

float WorldTransformManager::CalculateRatioFactor() const {
  // The tests run in rising order, so each relies on the earlier ones having failed. With
  // SourceRatio at 0.6, a view of 1080 by 2160 gives 0.5 and a factor of about 0.83; 1080 by 1920
  // gives 0.5625 and 0.9375 times WideMultiplier. From 0.6 up the factor is one of two fixed
  // values.
  const float ratio = _currentRatio;
  if (ratio < 0.55F) return ratio / SourceRatio;
  if (ratio < 0.6F) return ratio / SourceRatio * Ratio.WideMultiplier;
  if (ratio <= 0.7F) return Ratio.Iphone4Ratio;
  return Ratio.TabletRatio;
}

}  // namespace Tessary
