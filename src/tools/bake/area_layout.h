#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tools/bake/grid.h"
#include "tools/bake/rock_svg.h"

namespace Tessary {

/// One paintable area: a connected visible piece of a shape, with the crumbs merged into it.
struct LaidArea {
  /// 1 to 255.
  int Id = 0;
  /// Index into `AreaLayout::Numbers`.
  int Number = 0;
  /// The shape it is a piece of.
  int Shape = 0;
  /// The point farthest from the area's edge (ink counts as edge), in pixels of the fine grid, and that distance in
  /// design units: the room its number has.
  Engine::Vector2Int Roomiest{0};
  float Room = 0;
};

/// One number: a catalogue colour and the areas that carry it.
struct LaidNumber {
  std::string ColorName;
  Rgb Color;
  std::vector<int> Areas;
};

/// The design cut into areas on a fine grid (rows from the top).
struct AreaLayout {
  /// Per pixel the area id; 0 outside the stone and where nothing paintable lies. Under ink, glint and merged-away
  /// crumbs lies the nearest area, so paint reaches under the details' soft edges.
  IndexGrid Ids;
  /// Inside the stone; under ink; under glint.
  ByteGrid Stone, Ink, Glint;
  /// By id: Areas[id - 1].
  std::vector<LaidArea> Areas;
  /// In the order their colours first appear in the design.
  std::vector<LaidNumber> Numbers;
  /// Design units per fine pixel.
  double UnitsPerPixel = 1;
};

struct AreaRules {
  /// A piece that cannot hold a circle of this radius (design units) merges into a neighbour.
  double MinRoom = 10;
  int MaxAreas = 255;
};

/// Cuts the design into numbered areas. `codes` is `RockSvg::CodedSvg` rendered at the fine size, `stone` the stone's
/// mask, `colorNames` and `colors` the catalogue colour of each
/// shape. Throws `FormatError` naming the file when more than
/// `MaxAreas` areas remain.
AreaLayout LayOutAreas(const RockSvg& svg, const Grid<uint32_t>& codes, const ByteGrid& stone,
                       const std::vector<std::string>& colorNames, const std::vector<Rgb>& colors,
                       const AreaRules& rules);

}  // namespace Tessary
