/*
 * Makes the UI component types known to a registry and installs the factory for rectangle
 * transforms.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/object_lifecycle.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_shape.h"
#include "engine/ui/text.h"

namespace Engine {

void RegisterUiComponents(TypeRegistry& registry) {
  // Set on `ObjectLifecycle` itself, so it applies whichever registry is passed. The lambda
  // captures nothing, and its result gives the caller ownership.
  ObjectLifecycle::SetRectTransformFactory(
      [] { return std::unique_ptr<Transform>(std::make_unique<RectTransform>()); });
  // A component type added later needs its own line in this list, as nothing here discovers types.
  registry.Register<RectTransform>();
  registry.Register<Canvas>();
  registry.Register<CanvasScaler>();
  registry.Register<CanvasGroup>();
  registry.Register<Image>();
  registry.Register<RawImage>();
  registry.Register<RectMask2D>();
  registry.Register<Mask>();
  registry.Register<Text>();
  registry.Register<RoundedShape>();
}

}  // namespace Engine
