/*
 * Enters the painting components in the registry it is given, with one call per type and no state
 * of its own. The types span painting, hints, morphing, capture, both paint modes and the stage,
 * so this is the one place that pulls all their headers together.
 */
#include "painting/painting_registration.h"

#include "engine/scene/type_registry.h"
#include "painting/capture/capture_viewer.h"
#include "painting/hints/hint_system_manager.h"
#include "painting/hints/mesh_hint_focus.h"
#include "painting/modes/free_paint_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/morph/mesh_morpher.h"
#include "painting/morph/plonket_wrinkles.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/rock_numbers.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/mesh_pinch_pan.h"
#include "painting/rock/mesh_touch.h"
#include "painting/rock/plonket_rotator.h"
#include "painting/stage/cam_manager.h"
#include "painting/stage/environment_reflections_override.h"
#include "painting/stage/lights_manager.h"
#include "painting/stage/rock_stage_painter.h"
#include "painting/stage/ui_world_ray.h"
#include "painting/stage/world_transform_manager.h"

namespace Tessary {

// A new painting component needs its header and its own line here before scene data can name it
// through this registry.
void RegisterPaintingComponents(Engine::TypeRegistry& registry) {
  registry.Register<MeshPainter>();
  registry.Register<HintSystemManager>();
  // Its Describe lists no fields, so its numbers come from the painter's numbering or from calls
  // at run time.
  registry.Register<RockNumbers>();
  registry.Register<MeshAnimator>();
  registry.Register<PlonketRotator>();
  registry.Register<MeshPinchPan>();
  registry.Register<MeshTouch>();
  registry.Register<MeshMorpher>();
  registry.Register<PlonketWrinkles>();
  registry.Register<MeshHintFocus>();
  registry.Register<CaptureViewer>();
  registry.Register<PaintByNumbersManager>();
  registry.Register<FreePaintManager>();
  registry.Register<WorldTransformManager>();
  registry.Register<CamManager>();
  registry.Register<LightsManager>();
  registry.Register<UIWorldRay>();
  registry.Register<EnvironmentReflectionsOverride>();
  registry.Register<RockStagePainter>();
}

}  // namespace Tessary
