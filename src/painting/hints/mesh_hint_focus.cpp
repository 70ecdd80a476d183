#include "painting/hints/mesh_hint_focus.h"

#include "data/settings/game_settings.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_system.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/mesh_pinch_pan.h"
#include "painting/rock/plonket_rotator.h"
#include "ui/onboarding/hint_marker.h"

namespace Tessary {

void AreaPoint::Describe(Engine::RecordFields<AreaPoint>& fields) {
  fields.Field("UV", &AreaPoint::UV)
      .Field("AreaIndex", &AreaPoint::AreaIndex)
      .Field("AreaSize", &AreaPoint::AreaSize)
      .Field("Point", &AreaPoint::Point);
}

void MeshHintFocus::Describe(Engine::Fields<MeshHintFocus>& fields) {
  fields.Field("AreaPoints", &MeshHintFocus::AreaPoints);
}

MeshHintFocus& MeshHintFocus::Initialize() {
  _pinchPan = GetComponent<MeshPinchPan>();
  _animator = GetComponent<MeshAnimator>();
  _rotator = GetComponent<PlonketRotator>();
  if (Engine::Transform* old = _pointRoot.Get()) Engine::Object::Destroy(old->GetObject());
  const std::string& name = GetObject().Name();
  Engine::Object& root = Engine::Object::Create(name + "_PointRoot");
  root.GetTransform().SetParent(GetTransform().Parent(), false);
  Engine::Object& source = Engine::Object::Create(name + "_PointSource", &root.GetTransform());
  _pointRoot = &root.GetTransform();
  _pointSource = &source.GetTransform();
  return *this;
}

Engine::Object* MeshHintFocus::PointSource() const { return _pointSource ? &_pointSource->GetObject() : nullptr; }

float MeshHintFocus::FocusScale(const AreaPoint& point, std::optional<float> overrideScaleMul) {
  const float mul = overrideScaleMul ? *overrideScaleMul : point.AreaSize <= SmallAreaSize ? 1.0F : LargeAreaScaleMul;
  const GameSettings* settings = GameSettings::Current();
  return mul * (settings ? settings->MeshInteractions.MaxPinchScale : MeshInteractionsData{}.MaxPinchScale);
}

bool MeshHintFocus::FocusOn(const AreaPoint& point, bool isLooping, std::optional<float> overrideScaleMul) {
  if (isAnimating_) return false;
  Engine::Transform* marker = point.Point.Get();
  Engine::Transform* root = _pointRoot.Get();
  Engine::Transform* source = _pointSource.Get();
  if (!marker || !root || !source) return false;
  isAnimating_ = true;

  Engine::Transform& rock = GetTransform();
  root->SetLocalPosition(rock.LocalPosition());
  root->SetLocalRotation(rock.LocalRotation());
  root->SetLocalScale(rock.LocalScale());
  // The point is read as it lies with the mesh at rest: the turn back to rest below runs alongside the move, so a
  // rock the player had turned still brings the point to the centre.
  PlonketRotator* rotator = _rotator.Get();
  Engine::Transform* turning = rotator ? rotator->RotatingPart() : nullptr;
  const Engine::Vector3 turned = turning ? turning->LocalEulerAngles() : Engine::Vector3(0);
  if (turning) turning->SetLocalEulerAngles(rotator->OrigRotation());
  source->GetObject().SetName(marker->GetObject().Name() + "_Source");
  source->SetPosition(marker->Position());
  source->SetRotation(marker->Rotation());
  source->SetLocalScale(marker->LocalScale());
  if (turning) turning->SetLocalEulerAngles(turned);
  // The source now holds the point's pose on an unmoved, unscaled, unturned rock.
  root->SetLocalPosition(Engine::Vector3(0));
  root->SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
  root->SetLocalScale(Engine::Vector3(1));

  if (MeshPinchPan* pinchPan = _pinchPan.Get()) pinchPan->SetEnabled(false);
  if (MeshAnimator* animator = _animator.Get()) animator->SetEnabled(false);
  if (rotator) rotator->GoToOrigin(TurnSeconds);
  StartRoutine(FocusRoutine(point, isLooping, overrideScaleMul));
  return true;
}

Engine::Routine MeshHintFocus::FocusRoutine(AreaPoint point, bool isLooping, std::optional<float> overrideScaleMul) {
  if (HintMarker* hintMarker = HintMarker::Instance()) hintMarker->Deactivate();
  const float scale = FocusScale(point, overrideScaleMul);
  _pointRoot->SetLocalScale(Engine::Vector3(scale));
  // Where the point comes to lie once the rock is scaled by `scale` about its origin, and where the rock rests: the
  // point root sits on the rock holder's origin, which the camera looks at.
  const Engine::Vector3 lands = _pointSource->Position();
  const Engine::Vector3 rest = _pointRoot->Position();
  const Engine::Handle<Engine::Transform> rock(&GetTransform());
  // The rock moves by the point's offset from the rest place, so the point comes there. The move stays in the plane
  // of the rock: its depth is kept.
  const Engine::Vector3 to(2 * rest.x - lands.x, 2 * rest.y - lands.y, rock->Position().z);
  Engine::TweenSystem& tweens = Engine::TweenSystem::Main();
  tweens.KillAll(rock.Get());
  tweens
      .To<Engine::Vector3>([rock] { return rock ? rock->LocalScale() : Engine::Vector3(1); },
                           [rock](Engine::Vector3 value) {
                             if (rock) rock->SetLocalScale(value);
                           },
                           Engine::Vector3(scale), MoveSeconds)
      .SetTarget(rock.Get());
  tweens
      .To<Engine::Vector3>([rock] { return rock ? rock->Position() : Engine::Vector3(0); },
                           [rock](Engine::Vector3 value) {
                             if (rock) rock->SetPosition(value);
                           },
                           to, MoveSeconds)
      .SetTarget(rock.Get());
  co_await Engine::WaitForSeconds{SettleSeconds};

  // The animator goes on from the focused pose, so the view does not spring back.
  if (MeshAnimator* animator = _animator.Get()) {
    animator->SetUniformScale(GetTransform().LocalScale().x);
    animator->SetCurrentPosition(GetTransform().LocalPosition());
    animator->State = MeshAnimatorState::Idle;
    animator->SetEnabled(true);
  }
  if (HintMarker* hintMarker = HintMarker::Instance()) {
    hintMarker->Activate(isLooping, false);
    hintMarker->SetTarget(point.Point.Get());
  }
  co_await Engine::WaitForNextFrame{};
  EndFocus();
}

void MeshHintFocus::EndFocus() {
  if (MeshPinchPan* pinchPan = _pinchPan.Get()) pinchPan->SetEnabled(true);
  isAnimating_ = false;
}

void MeshHintFocus::OnDestroy() {
  Engine::TweenSystem::Main().KillAll(&GetTransform());
  if (Engine::Transform* root = _pointRoot.Get()) Engine::Object::Destroy(root->GetObject());
}

}  // namespace Tessary
