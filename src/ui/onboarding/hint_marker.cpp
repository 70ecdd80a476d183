/*
 * Shows one of a marker's two looks and, while a target is set, moves the marker every late frame
 * to the target's point on the main camera's screen. Activate passes through Deactivate, which
 * also drops the target, so a caller that wants the marker to follow something must call SetTarget
 * after Activate, not before.
 */
#include "ui/onboarding/hint_marker.h"

#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"
#include "foundation/binding/hierarchy_search.h"

namespace Tessary {

void HintMarker::Describe(Engine::Fields<HintMarker>& fields) {
  fields.Field("NormalMarker", &HintMarker::NormalMarker)
      .Field("LoopingMarker", &HintMarker::LoopingMarker)
      .Field("targetPoint", &HintMarker::targetPoint)
      .Operation("Deactivate", &HintMarker::Deactivate);
}

void HintMarker::Awake() {
  SingletonComponent::Awake();
  if (!NormalMarker) NormalMarker = FindNameChildObject("NormalMarker");
  if (!LoopingMarker) LoopingMarker = FindNameChildObject("LoopingMarker");
  // Comes after the binding, because Deactivate skips an empty handle and a look bound later would
  // keep the state the scene gave it.
  Deactivate();
}

Engine::Object* HintMarker::FindNameChildObject(std::string_view name) {
  Engine::Transform* child = Kelvorin::Extended::Common::Extensions::FindNameChild(*this, name);
  return child ? &child->GetObject() : nullptr;
}

void HintMarker::Activate(bool isLooping, bool leftToRight) {
  Deactivate();
  GetTransform().SetLocalScale(leftToRight ? Engine::Vector3(-1, 1, 1) : Engine::Vector3(1, 1, 1));
  Engine::Object* look = isLooping ? LoopingMarker.Get() : NormalMarker.Get();
  if (look) look->SetActive(true);
}

void HintMarker::Deactivate() {
  targetPoint = nullptr;
  if (Engine::Object* normal = NormalMarker.Get()) normal->SetActive(false);
  if (Engine::Object* looping = LoopingMarker.Get()) looping->SetActive(false);
}

void HintMarker::SetTarget(Engine::Transform* point) { targetPoint = point; }

bool HintMarker::IsShowing() const {
  const Engine::Object* normal = NormalMarker.Get();
  const Engine::Object* looping = LoopingMarker.Get();
  return (normal && normal->ActiveInHierarchy()) || (looping && looping->ActiveInHierarchy());
}

void HintMarker::LateUpdate() {
  const Engine::Transform* target = targetPoint.Get();
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!target || !camera) return;
  const Engine::Vector3 screen = camera->WorldToScreenPoint(target->Position());
  // Only x and y come from the projection; the marker keeps its own z. A target projected to (300,
  // 500, 7) moves a marker at z 0 to (300, 500, 0).
  GetTransform().SetPosition({screen.x, screen.y, GetTransform().Position().z});
}

}  // namespace Tessary
