/*
 * Works out scroll positions for the menu and scales an icon's scroll offset to the screen's
 * shape. `SnapToRockButton` climbs from the button to its panel and on to the scroll view,
 * rebuilds the layout, then moves the content by the y that `CalculatePositionInScrollRect`
 * returns. The icon offset is a separate calculation that depends on the screen size alone.
 */
#include "ui/menu/scroll_placement.h"

#include <exception>

#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "platform/log.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_panel.h"

namespace Tessary {

Engine::Vector2 CalculatePositionInScrollRect::Perform(const Engine::ScrollRect& scrollView,
                                                       const Engine::RectTransform& item) {
  const Engine::Transform& view = scrollView.GetTransform();
  const Engine::RectTransform& content = scrollView.Content().Required();
  const Engine::Vector3 contentLocal = view.InverseTransformPoint(content.Position());
  const Engine::Vector3 itemLocal = view.InverseTransformPoint(item.Position());
  // Content and item scroll together, so their difference does not depend on the current scroll
  // position. With the content at 300 and the item at -100, y is 400.
  return {content.AnchoredPosition().x, contentLocal.y - itemLocal.y};
}

void SnapToRockButton::Perform(CollectionRockButton& button) {
  Platform::Log::Info("SnapToRockButton: ScrollingTo: " + button.GetObject().Name());
  try {
    auto* panel = button.GetComponentInParent<RockCollectionPanel>();
    // Both throws are caught below in this function, so a button outside a panel or scroll view
    // ends as a warning and nothing scrolls.
    if (!panel) throw Engine::NullError("selected target is not set in a collection panel");
    auto* scrollView = panel->GetComponentInParent<Engine::ScrollRect>();
    auto* panelRect = dynamic_cast<Engine::RectTransform*>(&panel->GetTransform());
    if (!scrollView || !panelRect) throw Engine::NullError("selected target is not set in a scroll view");
    Engine::RectTransform& content = scrollView->Content().Required();
    // The rebuild comes before any position is read, since a pending layout change would otherwise
    // give the panel's old place.
    Engine::ForceRebuildLayoutImmediate(content);
    const Engine::Vector2 position = content.AnchoredPosition();
    content.SetAnchoredPosition({position.x, CalculatePositionInScrollRect::Perform(*scrollView, *panelRect).y});
  } catch (const std::exception& failure) {
    Platform::Log::Warning(std::string("SnapToRockButton: failed to scroll to target\n") + failure.what());
  }
}

float CalculateIconScrollOffset::CalculateScreenMul(float ratio) { return ratio < 1.25F ? 1.0F : 0.0F; }

float CalculateIconScrollOffset::CalculateSizeMul(float ratio) { return 1.0F / ratio; }

// The casts avoid an integer division, which would give 0 on an upright screen. At 1080 by 2220
// the ratio is 1 and the offset is unchanged; at 1080 by 1920 it is about 1.16 and the offset
// shrinks to about 0.86 of itself; at 3:4 it is about 1.54, so the result is 0.
float CalculateIconScrollOffset::Perform(float offset) {
  const float ratio =
      static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height()) / ReferenceRatio;
  return offset * CalculateSizeMul(ratio) * CalculateScreenMul(ratio);
}

}  // namespace Tessary
