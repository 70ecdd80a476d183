/*
 * Enters the tool components into the type registry handed in by the caller, with one Register
 * call for each type. The function keeps no state of its own and does nothing beyond these calls.
 */
#include "tools/tools_registration.h"

#include "engine/scene/type_registry.h"
#include "tools/capture/rock_default_icon_capture.h"
#include "tools/debug/debug_panel.h"
#include "tools/debug_menu/auto_paint.h"
#include "tools/debug_menu/cheats.h"
#include "tools/debug_menu/debug_panels.h"
#include "tools/debug_menu/debug_runtime_menu.h"
#include "tools/editing/color_graph.h"
#include "tools/editing/inspection.h"
#include "tools/editing/numbers_placement_generator.h"
#include "tools/editing/tessary_color_editor.h"
#include "tools/test_scenes/background_palette_demo.h"
#include "tools/test_scenes/cross_promo_showcase.h"
#include "tools/test_scenes/development_stage.h"
#include "tools/test_scenes/image_load_test.h"
#include "tools/test_scenes/legacy_widget_demos.h"
#include "tools/test_scenes/mesh_touch_test.h"
#include "tools/test_scenes/recycling_list_demo.h"
#include "tools/test_scenes/set_rock_textures.h"
#include "tools/test_scenes/snap_pages_demo.h"
#include "tools/test_scenes/spiral_test.h"

namespace Tessary {

// Each type is passed as a template argument, so its class has to be declared by one of the
// headers above. A new component that scene data should name needs its include and a line here.
void RegisterToolComponents(Engine::TypeRegistry& registry) {
  registry.Register<RockDefaultIconCapture>();
  registry.Register<DebugPanel>();
  registry.Register<DebugRuntimeMenu>();
  registry.Register<FreePaintAutoPaint>();
  registry.Register<PaintByNumbersAutoPaint>();
  registry.Register<UnlockAll>();
  registry.Register<UnlockLastInCollectionButton>();
  registry.Register<SetUserHintsToZero>();
  registry.Register<AddUserHints>();
  registry.Register<ToggleDebugButtonsVisibility>();
  registry.Register<ChangeGameModePanel>();
  registry.Register<DeviceInfoPanel>();
  registry.Register<PaintTextureViewPanel>();
  registry.Register<UpdateByStateTop>();
  registry.Register<DevelopmentStage>();
  registry.Register<CrossPromoShowcase>();
  registry.Register<ImageLoadTest>();
  registry.Register<MeshTouchTest>();
  registry.Register<SpiralTest>();
  registry.Register<SetRockTextures>();
  // This demo and the next share one header but are separate components, so each has its own
  // entry.
  registry.Register<SliderEaserDemo>();
  registry.Register<FreePaintLessonDemo>();
  registry.Register<SnapPagesDemo>();
  registry.Register<BackgroundPaletteDemo>();
  registry.Register<RecyclingListDemo>();
  // The row type is registered apart from the list demo, as it is a component in its own right
  // that sits on the row objects.
  registry.Register<LabelScrollItem>();
  registry.Register<TessaryColorEditor>();
  registry.Register<NumbersPlacementGenerator>();
  registry.Register<ShowAreaPointsOnCurrentRock>();
  registry.Register<ShowRectTransformData>();
  registry.Register<ShowTransformData>();
  registry.Register<ColorGraph>();
}

}  // namespace Tessary
