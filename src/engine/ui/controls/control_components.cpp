/*
 * Start-up wiring for the controls: one function makes the control and layout types known to a
 * type registry, the other attaches the passes that drive them to the application.
 */
#include "engine/ui/controls/control_components.h"

#include "engine/input/input_pass.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scroll_snap.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/toggle_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace Engine {

void RegisterControlComponents(TypeRegistry& registry) {
  // Selectable goes ahead of Button, which names it as its base.
  registry.Register<Selectable>();
  registry.Register<Button>();
  registry.Register<Toggle>();
  registry.Register<ToggleGroup>();
  registry.Register<ScrollRect>();
  registry.Register<ScrollSnap>();
  registry.Register<Slider>();
  registry.Register<HorizontalLayoutGroup>();
  registry.Register<VerticalLayoutGroup>();
  registry.Register<GridLayoutGroup>();
  registry.Register<LayoutElement>();
  registry.Register<ContentSizeFitter>();
}

}  // namespace Engine

namespace Engine {

void AttachControls(Application& application) {
  // The order of these calls is the order promised to callers, with layout last, so insert a new
  // pass at the point where it has to run.
  AttachInput(application);
  EventSystem::Attach(application);
  LayoutRebuilder::Attach(application);
}

}  // namespace Engine
