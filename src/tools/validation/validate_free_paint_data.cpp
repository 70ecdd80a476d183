/*
 * Drops the layer 1 paints whose `valFrom` has no entry in the weight map, then saves the
 * painting.
 */
#include "tools/validation/validate_free_paint_data.h"

#include <vector>

#include "data/paintings/plonket_data.h"
#include "game/tessary_manager.h"

namespace Tessary {

void ValidateFreePaintData::Perform(PlonketData& painting, const std::unordered_map<int, float>& weights) {
  if (TessaryManager::GameMode() == GameMode::PaintByNumbers) return;
  if (painting.RequiresLoading()) painting.Load();
  AreaDictionary& layer = painting.GetPaintDic(1);
  std::vector<int> invalid;
  for (const auto& [area, paint] : layer)
    if (paint && !weights.contains(paint->valFrom)) invalid.push_back(area);
  // The areas are collected first, so the layer is not changed while it is being iterated.
  for (const int area : invalid) layer.Remove(area);
  painting.Save(/*isAutoSave=*/false, /*skipIcon=*/true, /*toGift=*/false);
}

}  // namespace Tessary
