/*
 * Connects the rock's turn, the current themed background and the canvas camera. The rotator
 * writes a target rotation, and `Update` moves the painting background toward it while a rock is
 * being edited. The painting background itself holds the rotation now shown, so this class keeps
 * only the target. `Awake` must have found the canvas and the painting background first; without
 * them the related steps are skipped.
 */
#include "game/backgrounds/background_manager.h"

#include <glm/geometric.hpp>

#include "data/rocks/themed_background.h"
#include "engine/assets/assets.h"
#include "engine/render/components/camera.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "game/backgrounds/painting_background.h"
#include "game/tessary_manager.h"

namespace Tessary {

void BackgroundManager::Describe(Engine::Fields<BackgroundManager>& fields) {
  fields.Field("CurrentBackground", &BackgroundManager::CurrentBackground)
      .Field("NearSpeed", &BackgroundManager::NearSpeed)
      .Field("FarSpeed", &BackgroundManager::FarSpeed);
}

void BackgroundManager::Awake() {
  SingletonComponent::Awake();
  Current = GetObject().GetComponentInChildren<PaintingBackground>(true);
  Canvas = GetObject().GetComponentInParent<Engine::Canvas>();
  if (Engine::Canvas* canvas = Canvas.Get()) {
    if (auto* scaler = canvas->GetComponent<Engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(1);
    // A camera already named by the canvas counts as chosen, which keeps `Update` from replacing
    // it with the main one.
    cameraChosen_ = static_cast<bool>(canvas->BackdropCamera);
  }
}

Engine::Vector2 BackgroundManager::ParallaxRotation() const {
  const PaintingBackground* current = Current.Get();
  return current ? current->Rotation() : Engine::Vector2(0);
}

void BackgroundManager::ChangeBackground(std::shared_ptr<ThemedBackground> background) {
  if (!background) return;
  CurrentBackground = std::move(background);
  // Both speeds are stored before `SetBackground` below, because the painting background reads
  // them back from this manager.
  NearSpeed = CurrentBackground->ParallaxNearSpeed;
  FarSpeed = CurrentBackground->ParallaxFarSpeed;
  if (PaintingBackground* current = Current.Get()) {
    current->SetBackground(*CurrentBackground);
    // New speeds move the layers only through `SetRotation`, so it follows the fill; this also
    // skips the easing and lands on the target.
    current->SetRotation(rotation_);
  }
}

Engine::Camera* BackgroundManager::SwitchMode(Engine::Camera* camera, float scale) {
  Engine::Canvas* canvas = Canvas.Get();
  // Read before the canvas is changed, or the caller would get back the camera it just passed in.
  Engine::Camera* previous = canvas ? canvas->BackdropCamera.Get() : camera_.Get();
  camera_ = camera;
  if (canvas) canvas->BackdropCamera = camera;
  // From here on `Update` leaves the camera alone, also if the main camera appears later.
  cameraChosen_ = true;
  scale_ = scale;
  GetObject().GetTransform().SetLocalScale(Engine::Vector3(scale));
  return previous;
}

bool BackgroundManager::IsEditingRock() {
  const TessaryManager* manager = TessaryManager::Instance();
  if (!manager) return false;
  const GameState state = manager->State();
  return state == GameState::Play || state == GameState::Create || state == GameState::Edit;
}

void BackgroundManager::Update() {
  // Scene data may name the camera; otherwise the main one, once it exists.
  if (!cameraChosen_)
    if (Engine::Canvas* canvas = Canvas.Get())
      if (Engine::Camera* main = Engine::Camera::Main()) {
        canvas->BackdropCamera = main;
        cameraChosen_ = true;
      }
  PaintingBackground* current = Current.Get();
  if (!current || !IsEditingRock()) return;
  // The gap shrinks by a share each frame: at rate 3 and 0.02 s, a gap of 10 degrees closes by
  // 0.6.
  const Engine::Vector2 difference = rotation_ - current->Rotation();
  if (glm::length(difference) > 0.0001F)
    current->SetRotation(current->Rotation() + difference * EaseFactor * Engine::Time::DeltaTime());
}

}  // namespace Tessary
