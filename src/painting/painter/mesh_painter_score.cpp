// Stand-in for the painted-area bookkeeping while it is written beside this branch: on merging, keep the other side.
#include <algorithm>

#include "engine/core/failure.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"

namespace Tessary {

const std::vector<IndexedColor>& MeshPainter::IndexedColors() const {
  if (!_indexedColoringData) throw Engine::NullError("expected object of IndexedColoringData but entry was null");
  return _indexedColoringData->Colors;
}

void MeshPainter::AddColoredAreaEntry(int area, const std::string& colorName) {
  _coloredAreas[area] = colorName;
  if (TessaryManager::GameMode() == GameMode::FreePaint) return;
  std::vector<int>& painted = _coloredIndexing[colorName];
  if (std::find(painted.begin(), painted.end(), area) != painted.end()) return;
  painted.push_back(area);
}

}  // namespace Tessary
