/*
 * Finds a height midway between two UI rectangles by unprojecting each through the main camera.
 */
#include "painting/stage/ui_location_markers.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "painting/stage/calculate_ui_world_position.h"

namespace Tessary {

void UILocationMarkers::Describe(Engine::RecordFields<UILocationMarkers>& fields) {
  fields.Field("Top", &UILocationMarkers::Top).Field("Bottom", &UILocationMarkers::Bottom);
}

float UILocationMarkers::GetCenterY() const {
  const float top = CalculateUIWorldPosition::Perform(*Top).y;
  const float bottom = CalculateUIWorldPosition::Perform(*Bottom).y;
  // Top at 3 and bottom at -1 give 1; swapping the two rectangles gives the same height.
  return bottom + (top - bottom) * 0.5F;
}

}  // namespace Tessary
