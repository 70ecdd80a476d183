/*
 * Three scene components that make hidden placement data visible. The first marks the current
 * rock's hint points with cubes and remembers the last rock it handled, so that it acts on a
 * change of rock and not on every frame. The other two copy values one way, from a transform into
 * their own described fields, so a value typed into a field is overwritten on the next `Update`
 * and never reaches the object.
 */
#include "tools/editing/inspection.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "foundation/collections/value_extensions.h"
#include "game/tessary_manager.h"
#include "painting/hints/mesh_hint_focus.h"
#include "tools/debug/debug_cube.h"

namespace Tessary {

// Adds cubes without removing earlier ones, so a second call for the same rock stacks a second set
// on the first.
void ShowAreaPointsOnCurrentRock::Perform() {
  if (!TessaryManager::Instance() || !TessaryManager::CurrentRock()) return;
  const MeshHintFocus* focus = TessaryManager::CurrentHintFocus();
  if (!focus) return;
  // One red material is created per call and passed to all the cubes.
  const auto material = DebugCube::ColorMaterial(Engine::Color{1, 0, 0, 1});
  for (const AreaPoint& point : focus->AreaPoints) {
    Engine::Transform* parent = point.Point.Get();
    // A point whose transform handle is empty is skipped, and the rest still get their cubes.
    if (!parent) continue;
    Engine::Transform& cube = DebugCube::Create("Cube", parent, material).GetTransform();
    // The reset comes before the scale so that it cannot overwrite the 0.05 set next.
    Kelvorin::Extended::Common::Extensions::ResetLocal(cube);
    cube.SetLocalScale(Engine::Vector3(0.05F));
  }
}

void ShowAreaPointsOnCurrentRock::Update() {
  if (!TessaryManager::Instance()) return;
  const Engine::Handle<Engine::Object> rock = TessaryManager::CurrentRock();
  // Only the last rock is remembered: going from rock A to B and back to A runs `Perform` three
  // times, while a gap with no rock between two frames of A does not repeat it.
  if (!rock || rock.Get() == shownOn_.Get()) return;
  // Stored before `Perform` and whatever it finds, so each change of rock gets one attempt, even
  // if the rock has no hint focus at that moment.
  shownOn_ = rock;
  Perform();
}

void ShowRectTransformData::Describe(Engine::Fields<ShowRectTransformData>& fields) {
  fields.Field("AnchoredPosition3D", &ShowRectTransformData::AnchoredPosition3D)
      .Field("AnchoredPosition", &ShowRectTransformData::AnchoredPosition)
      .Field("SizeDelta", &ShowRectTransformData::SizeDelta)
      .Field("Pivot", &ShowRectTransformData::Pivot)
      .Field("AnchorMin", &ShowRectTransformData::AnchorMin)
      .Field("AnchorMax", &ShowRectTransformData::AnchorMax)
      .Field("OffsetMin", &ShowRectTransformData::OffsetMin)
      .Field("OffsetMax", &ShowRectTransformData::OffsetMax)
      .Field("Rect", &ShowRectTransformData::Rect)
      .Field("WorldCorners", &ShowRectTransformData::WorldCorners)
      .Field("LocalCorners", &ShowRectTransformData::LocalCorners);
}

// Looked up once and kept as a handle; if the object has no UI rectangle, `Update` leaves the
// fields at their defaults.
void ShowRectTransformData::Awake() { rect_ = GetComponent<Engine::RectTransform>(); }

void ShowRectTransformData::Update() {
  const Engine::RectTransform* rect = rect_.Get();
  if (!rect) return;
  AnchoredPosition = rect->AnchoredPosition();
  // The anchored position has only x and y, so depth comes from the local position: (10, 20) with
  // a local z of 3 gives (10, 20, 3).
  AnchoredPosition3D = Engine::Vector3(AnchoredPosition, rect->LocalPosition().z);
  SizeDelta = rect->SizeDelta();
  Pivot = rect->Pivot();
  AnchorMin = rect->AnchorMin();
  AnchorMax = rect->AnchorMax();
  OffsetMin = rect->OffsetMin();
  OffsetMax = rect->OffsetMax();
  const Engine::Rect area = rect->Rect();
  Rect = {area.x, area.y, area.width, area.height};
  const auto world = rect->WorldCorners();
  const auto local = rect->LocalCorners();
  // `assign` replaces the previous frame's corners, so the lists do not grow.
  WorldCorners.assign(world.begin(), world.end());
  LocalCorners.assign(local.begin(), local.end());
}

void ShowTransformData::Describe(Engine::Fields<ShowTransformData>& fields) {
  fields.Field("WorldPosition", &ShowTransformData::WorldPosition)
      .Field("WorldRotation", &ShowTransformData::WorldRotation)
      .Field("WorldScale", &ShowTransformData::WorldScale)
      .Field("LocalPosition", &ShowTransformData::LocalPosition)
      .Field("LocalRotation", &ShowTransformData::LocalRotation)
      .Field("LocalScale", &ShowTransformData::LocalScale);
}

// Needs no cached handle or null check, unlike the rectangle version, because it reads the
// component's own transform.
void ShowTransformData::Update() {
  const Engine::Transform& transform = GetTransform();
  WorldPosition = transform.Position();
  WorldRotation = transform.EulerAngles();
  WorldScale = transform.LossyScale();
  LocalPosition = transform.LocalPosition();
  LocalRotation = transform.LocalEulerAngles();
  LocalScale = transform.LocalScale();
}

}  // namespace Tessary
