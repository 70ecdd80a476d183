/*
 * Switches the rock on screen between play, paint, frozen and preview behaviour, and renders it to
 * a picture. Small helpers turn the morpher, the painter and drag rotation on or off and skip a
 * part that is absent; the mode methods are mainly combinations of these three switches.
 * StartPlayMode goes further by changing the game state and showing the play menu.
 * RenderRockOnOrigin poses the rock for a moment, so it reads the placement first and restores it
 * afterwards.
 */
#include <algorithm>

#include "data/paintings/plonket_data.h"
#include "engine/animation/animator.h"
#include "engine/core/failure.h"
#include "engine/render/texture.h"
#include "game/tessary_manager.h"
#include "painting/morph/mesh_morpher.h"
#include "painting/painter/mesh_painter.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/plonket_rotator.h"
#include "painting/stage/cam_manager.h"
#include "platform/log.h"
#include "ui/create/create_done_experience_manager.h"
#include "ui/play/play_area.h"
#include "ui/share/share_image_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

using EaseFunc = Kelvorin::Extended::Common::Utilities::EaseFunc;

namespace {

// An empty paintMorph leaves the morpher's paint setting as it was, which Freeze relies on to stop
// deformation without choosing between play and paint.
void SetDeformation(bool on, std::optional<bool> paintMorph) {
  if (MeshMorpher* morpher = TessaryManager::CurrentMorpher()) {
    morpher->SetIsActive(on);
    if (paintMorph) morpher->SetIsPaintMorph(*paintMorph);
  }
}

void SetPainter(bool on) {
  if (MeshPainter* painter = TessaryManager::CurrentPainter()) painter->SetIsActive(on);
}

void SetDragRotation(bool on) {
  if (PlonketRotator* rotator = TessaryManager::CurrentRotator()) rotator->SetIsActive(on);
}

}  // namespace

void TessaryManager::StartPlayMode(PlayMenuMode mode) {
  // Checked before anything is switched, so a failed start leaves the rock, the game state and the
  // menu unchanged.
  if (!CurrentPainter()) throw Engine::NullError("failed to start play mode: current rock is set to null");
  currentRock_->SetActive(true);
  SetDeformation(true, false);
  SetPainter(false);
  SetDragRotation(true);
  if (MeshAnimator* animator = CurrentAnimator()) animator->ResetTriggers();
  if (ShareImagePanel* share = PlonketUI::ShareImagePanel.Get()) share->Clean();
  // The state changes before the controls are shown, so StateChanged listeners have already run
  // when the play menu appears in its mode.
  SetState(GameState::Play);
  if (TessaryUI* ui = TessaryUI::Instance(); ui && ui->Play) ui->Play->ShowControlsPanel(mode);
}

void TessaryManager::StartPaintMode() {
  SetDeformation(true, true);
  SetPainter(true);
  SetDragRotation(true);
  if (MeshPainter* painter = CurrentPainter()) {
    painter->CancelBurstPaint(true);
    painter->ResetHistory();
  }
  if (MeshAnimator* animator = CurrentAnimator()) {
    const float scale = animator->UniformScale();
    animator->SetTrigger("Idle");
    // A larger rock returns faster: scale 2 takes 0.8 / 2 = 0.4 seconds. The lower bound of 1
    // keeps small rocks at 0.8, so scale 0.5 does not stretch the move to 1.6, and a zero scale
    // cannot divide by zero.
    animator->GoToOrigin(0.8F / std::max(scale, 1.0F), 0, EaseFunc::SineEaseOut);
  }
}

void TessaryManager::SoftPlayMode(bool create) {
  SetDeformation(true, false);
  SetPainter(false);
  SetDragRotation(true);
  plonketCreationCompleted_ = create;
}

void TessaryManager::Freeze(bool canRotate) {
  if (!currentRock_) return;
  SetDeformation(false, std::nullopt);
  SetPainter(false);
  SetDragRotation(canRotate);
}

void TessaryManager::PreviewMode() {
  SetDeformation(false, false);
  SetPainter(false);
  SetDragRotation(true);
  if (MeshAnimator* animator = CurrentAnimator()) animator->ProtoSelectAppear();
}

void TessaryManager::GoToOrigin(bool alsoRotation) {
  if (MeshMorpher* morpher = CurrentMorpher()) morpher->Reset();
  if (MeshAnimator* animator = CurrentAnimator()) animator->GoToOrigin(0.3F, 0, EaseFunc::SineEaseOut);
  if (alsoRotation)
    if (PlonketRotator* rotator = CurrentRotator()) rotator->GoToOrigin(0.3F);
}

void TessaryManager::GiftPop() {
  if (state_ != GameState::Play) throw Engine::InvalidOperationError("Ouch. Must be in play mode to pop from gift...");
  // A received gift becomes the last created painting here, without passing through a painting
  // session.
  lastCreatedPlonket_ = currentData_;
  StartPlayMode(PlayMenuMode::ContinuePanel);
  if (currentRock_) currentRock_->SetActive(true);
  if (MeshAnimator* animator = CurrentAnimator()) animator->GoToOrigin(0.6F, 0.1F, EaseFunc::SineEaseOut);
}

void TessaryManager::RenderRockOnOrigin(std::shared_ptr<Engine::Texture>& texture, RockOriginRenderingMode mode) {
  if (!currentRock_) {
    Platform::Log::Error("no current rock is selected");
    return;
  }
  if (CreateDoneExperienceManager* celebration = CreateDoneExperienceManager::Instance()) celebration->StopAnimation();
  Engine::Animator* controller = currentRock_->GetComponent<Engine::Animator>();
  // While enabled, the animation controller could overwrite the pose set below before the picture
  // is taken.
  if (controller) controller->SetEnabled(false);

  Engine::Object& rock = *currentRock_;
  Engine::Transform& place = rock.GetTransform();
  MeshAnimator* animator = CurrentAnimator();
  PlonketRotator* rotator = CurrentRotator();
  MeshPainter* painter = CurrentPainter();
  const bool wasActive = rock.ActiveSelf();
  const bool wasVisible = animator && animator->IsVisible();
  // The rotator's return value is what RotateTo gets back at the end, so this call must come
  // before other changes to the rotation. A duration of 0 makes the move immediate.
  const Engine::Vector3 rotation = rotator ? rotator->GoToOrigin(0) : Engine::Vector3(0);
  const Engine::Vector3 position = place.LocalPosition();
  const Engine::Vector3 scale = place.LocalScale();

  // The rock may be inactive or its mesh hidden when a picture is wanted, so both are switched on
  // for the render and returned to their earlier values below.
  rock.SetActive(true);
  if (animator) {
    animator->ToggleVisible(true);
    animator->GoToOrigin(0, 0, EaseFunc::SineEaseOut);
  }
  if (Engine::Transform* first = place.ChildCount() > 0 ? &place.Child(0) : nullptr) {
    first->SetLocalScale({1, 1, 1});
    first->SetLocalEulerAngles({0, 0, 0});
  }
  if (painter) {
    painter->ClearToUnpaintedColor();
    painter->SetDefaultColorMap();
  }
  place.SetLocalPosition({0, 0, 0});
  place.SetLocalEulerAngles({0, 0, 0});

  CamManager* cameras = CamManager::Instance();
  // A wallpaper keeps the rock's current scale, while icons and share images are rendered at scale
  // 1, so their framing does not depend on how large the rock is shown.
  if (mode == RockOriginRenderingMode::Wallpaper) {
    if (cameras) texture = cameras->RenderWallpaperImage();
  } else {
    place.SetLocalScale({1, 1, 1});
    if (mode == RockOriginRenderingMode::Icon) {
      if (cameras) texture = cameras->RenderIcon();
      // Listeners run while the rock is still in its render pose, because the placement is
      // restored further down.
      IconCaptured.Invoke();
    } else if (cameras) {
      texture = cameras->RenderShareImage(640, true);
    }
  }

  // Puts back the active flag, visibility, position, scale and rotation read above. An early
  // return added between that point and this one would leave the rock in its render pose.
  rock.SetActive(wasActive);
  if (animator) animator->ToggleVisible(wasVisible);
  place.SetLocalPosition(position);
  place.SetLocalScale(scale);
  if (rotator) rotator->RotateTo(rotation, 0);
  if (controller) controller->SetEnabled(true);
}

}  // namespace Tessary
