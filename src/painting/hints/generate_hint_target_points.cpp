/*
 * Finds the areas of the selected colour that still need paint by joining three sources. The
 * selected button's index picks a colour from the current painter, the colour lists its areas, and
 * the focus component on the painter's object supplies the point for each area. The sorted version
 * reorders that result, and the log helper prints whatever list it is given.
 */
#include "painting/hints/generate_hint_target_points.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/scene/object.h"
#include "game/tessary_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/painter/mesh_painter.h"
#include "platform/log.h"
#include "ui/create/indexed_color_button.h"

namespace Tessary {

std::vector<AreaPoint> GenerateHintTargetPoints::Perform() {
  std::vector<AreaPoint> targets;
  const MeshPainter* painter = TessaryManager::CurrentPainter();
  const PaintByNumbersManager* numbers = PaintByNumbersManager::Instance();
  const IndexedColorButton* selected = numbers ? numbers->SelectedButton() : nullptr;
  if (!painter || !selected) return targets;
  const std::vector<IndexedColor>& colors = painter->IndexedColors();
  const int index = selected->Index();
  // The button and the painter are separate objects, so the index is checked against this
  // painter's list before it is used.
  if (index < 0 || static_cast<std::size_t>(index) >= colors.size()) return targets;
  const IndexedColor& color = colors[static_cast<std::size_t>(index)];
  const MeshHintFocus* focus = painter->GetObject().GetComponent<MeshHintFocus>();
  if (!focus) return targets;

  const std::vector<AreaPoint> candidates = focus->AreaPoints;
  for (const int area : color.ColorRefId) {
    if (painter->CheckIsPainted(color, area)) continue;
    // If several points carry the same area index, the first one in the list is taken.
    const auto point = std::ranges::find_if(candidates, [area](const AreaPoint& p) { return p.AreaIndex == area; });
    if (point != candidates.end()) targets.push_back(*point);
  }
  return targets;
}

std::vector<AreaPoint> GenerateHintTargetPoints::SortedByLargestArea() {
  std::vector<AreaPoint> targets = Perform();
  // The comparison must stay strict: std::ranges::sort needs equal sizes to compare as false both
  // ways.
  std::ranges::sort(targets, [](const AreaPoint& a, const AreaPoint& b) { return a.AreaSize > b.AreaSize; });
  return targets;
}

void LogTargetPoints::Perform(std::span<const AreaPoint> points) {
  std::string text = fmt::format("Located {} valid points for hint\n", points.size());
  for (const AreaPoint& point : points)
    text += fmt::format("\t{}: uv=({}, {}), size={}\n", point.AreaIndex, point.UV.x, point.UV.y, point.AreaSize);
  Platform::Log::Info(text);
}

}  // namespace Tessary
