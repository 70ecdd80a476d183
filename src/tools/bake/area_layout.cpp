/*
 * Cuts a rendered design into numbered paint areas and records which area each pixel belongs to.
 * CutPieces flood-fills the code image into pieces, and MeasureRoom finds how large a circle fits
 * in each. LayOutAreas repeats measuring and merging until no piece is too small, then orders the
 * survivors, gives them ids and spreads those ids under ink and glint. The vector of pieces is
 * shared by all these steps: a label of 0 or more is an index into it, and merging only redirects
 * roots.
 */
#include "tools/bake/area_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>
#include <unordered_map>

#include "engine/core/failure.h"
#include "tools/bake/distance_field.h"

namespace Tessary {
namespace {

// Labels below 0 are not pieces of paint.
constexpr int32_t kOutside = -1;  // beyond the stone
constexpr int32_t kBare = -2;     // on the stone, nothing drawn: bare stone, never painted
constexpr int32_t kCover = -3;    // ink, glint, or a crumb with no paint beside it: paint lies under it

// A node of a merge forest, whose index in the vector is its label. A piece whose Root is its own
// index stands for its whole group, and only there are Pixels and FirstPixel kept up to date. A
// root with 0 Pixels has been dropped and its pixels count as cover.
struct Piece {
  int Shape = 0;
  int64_t Pixels = 0;
  int FirstPixel = 0;
  int Root = 0;
  float Room = 0;
  int RoomiestPixel = 0;
};

// Follows the roots to the group's head and shortens the path on the way. With 5 pointing to 3 and
// 3 to 1, Find(5) returns 1 and leaves 5 pointing straight at 1.
int Find(std::vector<Piece>& pieces, int piece) {
  while (pieces[piece].Root != piece) {
    pieces[piece].Root = pieces[pieces[piece].Root].Root;
    piece = pieces[piece].Root;
  }
  return piece;
}

/// Labels connected (4-neighbour) pixels of the same paint shape as pieces; other pixels get the special labels.
IndexGrid CutPieces(const Grid<uint32_t>& codes, const ByteGrid& stone, const std::vector<SvgShape>& shapes,
                    std::vector<Piece>& pieces, ByteGrid& ink, ByteGrid& glint) {
  const int width = codes.Width, height = codes.Height;
  IndexGrid labels(width, height, kOutside);
  std::vector<int> shapeOf(codes.Size(), -1);
  for (size_t i = 0; i < codes.Size(); ++i) {
    if (!stone.Cells[i]) continue;
    const uint32_t pixel = codes.Cells[i];
    // Only fully opaque pixels carry a code; any other counts as bare. Codes start at 1, so
    // 0xFF000003 names shapes[2].
    const uint32_t code = (pixel >> 24) == 0xFF ? (pixel & 0xFFFFFF) : 0;
    if (code == 0 || code > shapes.size()) {
      labels.Cells[i] = kBare;
      continue;
    }
    const SvgShape& shape = shapes[code - 1];
    if (shape.Role == ShapeRole::Paint) {
      shapeOf[i] = static_cast<int>(code - 1);
      labels.Cells[i] = kBare;  // replaced by its piece below
    } else {
      labels.Cells[i] = kCover;
      (shape.Role == ShapeRole::Ink ? ink : glint).Cells[i] = 1;
    }
  }
  std::vector<bool> seen(codes.Size(), false);
  std::vector<int> stack;
  for (int start = 0; start < static_cast<int>(codes.Size()); ++start) {
    if (shapeOf[start] < 0 || seen[start]) continue;
    const int index = static_cast<int>(pieces.size());
    // The scan runs in index order, so the start is the lowest pixel index of the piece, which
    // later serves as a stable sort key.
    pieces.push_back({.Shape = shapeOf[start], .FirstPixel = start, .Root = index});
    // This reference holds because nothing is added to `pieces` until the fill has ended.
    Piece& piece = pieces.back();
    stack.assign(1, start);
    seen[start] = true;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      labels.Cells[at] = index;
      ++piece.Pixels;
      const int x = at % width, y = at / width;
      const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& [nx, ny] : neighbours) {
        // Checked on coordinates rather than on the index: in a grid 10 wide, the right neighbour
        // of pixel 9 would otherwise be pixel 10, the start of the next row.
        if (!labels.Contains(nx, ny)) continue;
        const int next = ny * width + nx;
        if (!seen[next] && shapeOf[next] == piece.Shape) {
          seen[next] = true;
          stack.push_back(next);
        }
      }
    }
  }
  return labels;
}

/// Each root piece's room: the largest distance from its pixels to a pixel of another label, in pixels.
void MeasureRoom(const IndexGrid& labels, std::vector<Piece>& pieces) {
  const int width = labels.Width, height = labels.Height;
  ByteGrid edge(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int32_t label = labels.At(x, y);
      // Pixels on both sides of a label change are marked. The border of the grid alone does not
      // make an edge.
      edge.At(x, y) = (x > 0 && labels.At(x - 1, y) != label) || (x + 1 < width && labels.At(x + 1, y) != label) ||
                      (y > 0 && labels.At(x, y - 1) != label) || (y + 1 < height && labels.At(x, y + 1) != label);
    }
  const DistanceField field = ComputeDistanceField(edge);
  for (Piece& piece : pieces) piece.Room = -1;
  for (size_t i = 0; i < labels.Size(); ++i) {
    const int32_t label = labels.Cells[i];
    if (label < 0) continue;
    // Distances run between pixel centres, so half a pixel is added to reach the rim. In a long
    // strip 5 pixels wide the middle is 2 from the edge pixels, giving 2.5.
    const float room = std::sqrt(field.Squared.Cells[i]) + 0.5F;
    if (room > pieces[label].Room) {
      pieces[label].Room = room;
      pieces[label].RoomiestPixel = static_cast<int>(i);
    }
  }
}

}  // namespace

// `codes` and `stone` must have the same size, as one index serves both, and `colorNames` and
// `colors` need an entry for each paint shape that appears.
AreaLayout LayOutAreas(const RockSvg& svg, const Grid<uint32_t>& codes, const ByteGrid& stone,
                       const std::vector<std::string>& colorNames, const std::vector<Rgb>& colors,
                       const AreaRules& rules) {
  const int width = codes.Width, height = codes.Height;
  AreaLayout layout;
  layout.UnitsPerPixel = svg.ViewSize() / width;
  layout.Stone = stone;
  layout.Ink = ByteGrid(width, height);
  layout.Glint = ByteGrid(width, height);
  std::vector<Piece> pieces;
  const IndexGrid original = CutPieces(codes, stone, svg.Shapes(), pieces, layout.Ink, layout.Glint);
  // Room is measured in pixels, so the limit is converted once: at 0.5 units per pixel, a MinRoom
  // of 10 becomes 20 pixels.
  const float minRoom = static_cast<float>(rules.MinRoom / layout.UnitsPerPixel);

  // Merge crumbs into the neighbour they share most border with, until every piece has room for its number.
  IndexGrid labels = original;
  // Every pass that finds crumbs ends with fewer live roots, so the loop finishes. It leaves right
  // after a measurement, so Room and RoomiestPixel fit the final labels.
  while (true) {
    for (size_t i = 0; i < labels.Size(); ++i) {
      const int32_t label = original.Cells[i];
      const int root = label >= 0 ? Find(pieces, label) : -1;
      labels.Cells[i] = label < 0 ? label : pieces[root].Pixels > 0 ? root : kCover;
    }
    MeasureRoom(labels, pieces);
    std::vector<int> crumbs;
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
      if (pieces[i].Root == i && pieces[i].Pixels > 0 && pieces[i].Room < minRoom) crumbs.push_back(i);
    if (crumbs.empty()) break;
    std::vector<bool> isCrumb(pieces.size(), false);
    for (int crumb : crumbs) isCrumb[crumb] = true;
    std::unordered_map<int64_t, int> border;
    const auto count = [&](int32_t from, int32_t to) {
      // Crumb and neighbour are packed into one key, the crumb in the high half; both are
      // non-negative, so the halves stay apart. Cover, bare stone and outside are no merge
      // targets.
      if (from >= 0 && isCrumb[from] && to >= 0) ++border[(static_cast<int64_t>(from) << 32) | to];
    };
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const int32_t here = labels.At(x, y);
        // Looking only right and down visits each neighbouring pair once. It is counted in both
        // directions because either side may be the crumb.
        if (x + 1 < width && labels.At(x + 1, y) != here) {
          count(here, labels.At(x + 1, y));
          count(labels.At(x + 1, y), here);
        }
        if (y + 1 < height && labels.At(x, y + 1) != here) {
          count(here, labels.At(x, y + 1));
          count(labels.At(x, y + 1), here);
        }
      }
    std::map<int, std::pair<int, int>> best;  // crumb -> (target, border), targets with room first
    for (const auto& [key, length] : border) {
      const int crumb = static_cast<int>(key >> 32), target = static_cast<int>(key & 0xFFFFFFFF);
      auto [entry, added] = best.try_emplace(crumb, target, length);
      // A neighbour with room beats a crumb whatever the border, then the longer border wins, then
      // the lower index. A crumb with 12 border steps to another crumb and 3 to a roomy piece
      // joins the roomy one. The final tie-break keeps the choice independent of the hash map's
      // order.
      const bool better =
          (!isCrumb[target] && isCrumb[entry->second.first]) ||
          (isCrumb[target] == isCrumb[entry->second.first] &&
           (length > entry->second.second || (length == entry->second.second && target < entry->second.first)));
      if (!added && better) entry->second = {target, length};
    }
    std::sort(crumbs.begin(), crumbs.end(), [&](int a, int b) { return pieces[a].Pixels < pieces[b].Pixels; });
    for (const int crumb : crumbs) {
      const auto target = best.find(crumb);
      // The target may itself have been merged earlier in this pass, so its current root is looked
      // up: if 4 chose 2 and 2 has gone into 9, then 4 goes into 9 as well.
      const int into = target == best.end() ? -1 : Find(pieces, target->second.first);
      if (into < 0 || into == crumb) {
        // Nothing paintable beside it: it is covered by whatever area lies nearest.
        pieces[crumb].Pixels = 0;
        continue;
      }
      // The merged group keeps the shape, and so the colour, of the piece that takes the crumb in.
      pieces[crumb].Root = into;
      pieces[into].Pixels += pieces[crumb].Pixels;
      pieces[into].FirstPixel = std::min(pieces[into].FirstPixel, pieces[crumb].FirstPixel);
    }
  }

  // Areas in the order of their shapes, numbers in the order their colours first appear.
  std::vector<int> roots;
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i)
    if (pieces[i].Root == i && pieces[i].Pixels > 0) roots.push_back(i);
  if (static_cast<int>(roots.size()) > rules.MaxAreas)
    throw Engine::FormatError(fmt::format("{}: {} areas after merging crumbs; a rock holds at most {}", svg.File(),
                                          roots.size(), rules.MaxAreas));
  std::sort(roots.begin(), roots.end(), [&](int a, int b) {
    return std::pair(pieces[a].Shape, pieces[a].FirstPixel) < std::pair(pieces[b].Shape, pieces[b].FirstPixel);
  });
  // Numbers follow the colour name, so shapes of the same colour share one. Shapes coloured red,
  // blue, red give red index 0 and blue index 1.
  std::map<std::string, int> numberOf;
  std::vector<int> numberOfRoot(pieces.size(), -1);
  for (const int root : roots) {
    const std::string& name = colorNames[pieces[root].Shape];
    auto [entry, added] = numberOf.try_emplace(name, static_cast<int>(layout.Numbers.size()));
    if (added) layout.Numbers.push_back({.ColorName = name, .Color = colors[pieces[root].Shape]});
    numberOfRoot[root] = entry->second;
  }
  // The second sort groups areas by number before ids are given. In the red, blue, red case with
  // one area each, the reds get ids 1 and 2 and blue gets 3.
  std::sort(roots.begin(), roots.end(), [&](int a, int b) {
    return std::tuple(numberOfRoot[a], pieces[a].Shape, pieces[a].FirstPixel) <
           std::tuple(numberOfRoot[b], pieces[b].Shape, pieces[b].FirstPixel);
  });
  std::vector<int> idOfRoot(pieces.size(), 0);
  for (const int root : roots) {
    const int id = static_cast<int>(layout.Areas.size()) + 1;
    idOfRoot[root] = id;
    const int pixel = pieces[root].RoomiestPixel;
    layout.Areas.push_back({.Id = id,
                            .Number = numberOfRoot[root],
                            .Shape = pieces[root].Shape,
                            .Roomiest = {pixel % width, pixel / width},
                            .Room = static_cast<float>(pieces[root].Room * layout.UnitsPerPixel)});
    layout.Numbers[numberOfRoot[root]].Areas.push_back(id);
  }

  // Ids, with paint carried under everything that covers it.
  layout.Ids = IndexGrid(width, height, 0);
  ByteGrid painted(width, height);
  for (size_t i = 0; i < labels.Size(); ++i) {
    const int32_t label = labels.Cells[i];
    if (label >= 0) {
      layout.Ids.Cells[i] = idOfRoot[label];
      painted.Cells[i] = 1;
    }
  }
  // `painted` marks only pixels of real areas, so cover takes its id from paint and not from other
  // cover.
  const DistanceField nearest = ComputeDistanceField(painted, true);
  for (size_t i = 0; i < labels.Size(); ++i) {
    const int32_t label = labels.Cells[i];
    // Bare stone is left at 0, as is cover when no nearest painted pixel was found.
    if (label == kCover && nearest.Nearest.Cells[i] >= 0)
      layout.Ids.Cells[i] = layout.Ids.Cells[nearest.Nearest.Cells[i]];
  }
  return layout;
}

}  // namespace Tessary
