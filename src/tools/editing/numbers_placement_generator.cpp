/*
 * Turns taps into numbered marker cubes on the rock. Enabling the component switches off the
 * rock's painting and rotation and subscribes to taps; disabling it reverses both, so the two
 * calls must stay paired. Each tap is narrowed down step by step, from screen ray to collider to
 * texture coordinate to area, and a marker appears only if that area belongs to the number
 * selected in the create panel. The markers are plain scene objects that this code does not record
 * or remove.
 */
#include "tools/editing/numbers_placement_generator.h"

#include "data/catalogue/create_element_plonket_color.h"
#include "engine/input/finger.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "foundation/core/text.h"
#include "game/tessary_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/painter/indexed_coloring_data.h"
#include "painting/painter/mesh_painter.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/plonket_rotator.h"
#include "platform/log.h"
#include "tools/debug/debug_cube.h"
#include "ui/create/indexed_color_button.h"
#include "ui/create/indexed_coloring_create_panel.h"

namespace Tessary {

// With ids "a", "b", "b", looking for "b" gives 1, the first match; an empty list gives -1.
int NumbersPlacementExtensions::FindIndexOf(const std::vector<IndexedColor>& colors, std::string_view colorId) {
  for (size_t i = 0; i < colors.size(); ++i)
    if (colors[i].ColorId == colorId) return static_cast<int>(i);
  return -1;
}

void NumbersPlacementGenerator::OnEnable() {
  SetRockInteractions(false);
  Engine::Input::FingerTap.AddListener(this, &NumbersPlacementGenerator::HandleTap);
}

// The listener is removed even when `SetRockInteractions` returns early for lack of a game
// manager, so no tap reaches a disabled component.
void NumbersPlacementGenerator::OnDisable() {
  SetRockInteractions(true);
  Engine::Input::FingerTap.RemoveListener(this, &NumbersPlacementGenerator::HandleTap);
}

// Painter, animator and rotator are handled independently, so a rock lacking one still has the
// others switched.
void NumbersPlacementGenerator::SetRockInteractions(bool on) {
  if (!TessaryManager::Instance()) return;
  if (MeshPainter* painter = TessaryManager::CurrentPainter()) {
    // The enabled flag and the finger events are switched together, as the painter's touch
    // subscription is handled by separate calls.
    painter->SetEnabled(on);
    if (on)
      painter->RegisterFingerEvents();
    else
      painter->RemoveFingerEvents();
  }
  // Runs in both directions, so the animation is reset on entering and on leaving placement.
  if (MeshAnimator* animator = TessaryManager::CurrentAnimator()) animator->ResetAnimation();
  if (PlonketRotator* rotator = TessaryManager::CurrentRotator()) {
    rotator->SetIsActive(on);
    rotator->SetEnabled(on);
    rotator->Reset();
  }
}

void NumbersPlacementGenerator::HandleTap(const Engine::Finger& finger) {
  MeshPainter* painter = TessaryManager::CurrentPainter();
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!painter || !camera) return;
  const auto hit = Engine::Physics::Raycast(camera->ScreenPointToRay(finger.ScreenPosition));
  const auto* collider = painter->GetObject().GetComponentInChildren<Engine::Collider>(true);
  // The ray must hit the painter's own collider; anything else it reports, such as an object in
  // front of the rock, ends the tap here.
  if (!hit || !collider || hit->Collider.Get() != collider) return;
  // The hit's texture coordinate is what links a point on the surface to an area index.
  const int area = painter->GetColorRefIndex(hit->TextureCoord);

  const IndexedColoringCreatePanel* panel = PaintByNumbersManager::CreatePanel();
  const IndexedColorButton* selected = panel ? panel->SelectedButton() : nullptr;
  if (!selected || !selected->PaintingColor()) return;
  const auto& numbers = painter->IndexedColors();
  // The selected colour is matched by name against each number's `ColorId`; its position in the
  // painter's list is the number itself.
  const int index = NumbersPlacementExtensions::FindIndexOf(numbers, selected->PaintingColor()->Name());
  // The -1 check must come first, as it keeps the list from being indexed out of range.
  if (index == -1 || !numbers[index].ContainsRef(area)) return;

  Platform::Log::Info(Kelvorin::Format("Adding Number: value={0}", index + 1));
  auto* renderer = painter->GetObject().GetComponentInChildren<Engine::MeshRenderer>(true);
  Engine::Transform* parent = renderer ? &renderer->GetTransform() : &painter->GetTransform();
  // Numbers are shown from 1, so index 0 produces a marker named "1".
  Engine::Object& marker = DebugCube::Create(std::to_string(index + 1), parent,
                                             DebugCube::ColorMaterial(Engine::Color{0.29F, 0.23F, 0.2F, 1}));
  // The position is in world space, right where the ray hit, while the scale is local and so still
  // multiplied by the parent's.
  marker.GetTransform().SetPosition(hit->Point);
  marker.GetTransform().SetLocalScale(Engine::Vector3(0.1F));
}

}  // namespace Tessary
