/*
 * Turns a sprite or a texture area into quads and triangles appended to a UiMesh. Simple emits one
 * quad, and Sliced, Tiled and Filled fall back to it when there is nothing to cut. Sliced and
 * Tiled cut the two axes independently through Cuts and then combine columns with rows; Tiled also
 * passes the cuts through Spans to repeat the middle. Filled clamps the amount, then either crops
 * the quad or hands over to Radial, which fans triangles around the point RadialSweep picks.
 * PreserveAspect only computes a rectangle, and no state is kept between calls.
 */
#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Engine::ImageMesh {
namespace {

/// More tiles than this along one axis are drawn larger instead, so that a tiny sprite cannot flood the batch.
constexpr int kMaxTilesPerAxis = 128;

/// A stretch of one axis: positions [p0, p1] drawing texture coordinates [t0, t1].
struct Span {
  float p0, p1, t0, t1;
};

/// Border sizes along one axis in local units, shrunk in proportion when they do not fit `size`.
std::pair<float, float> FitBorders(float low, float high, float size) {
  const float sum = low + high;
  if (sum > size && sum > 0) {
    // Borders of 30 and 10 in a size of 20 scale by 0.5 to 15 and 5, so the inner cuts meet
    // instead of crossing. A negative size counts as 0.
    const float scale = std::max(size, 0.0F) / sum;
    return {low * scale, high * scale};
  }
  return {low, high};
}

struct AxisCuts {
  float p[4];  // positions: outer, inner, inner, outer
  float t[4];  // texture coordinates at the same cuts
};

/// One axis of a bordered sprite over `start`..`start + size`.
AxisCuts Cuts(float start, float size, float texelStart, float texelSize, float borderLow, float borderHigh,
              float textureSize, float unitsPerTexel) {
  const auto [low, high] = FitBorders(borderLow * unitsPerTexel, borderHigh * unitsPerTexel, size);
  // Only positions use the fitted borders; texture coordinates keep the full ones, so shrunken
  // borders squeeze their texels rather than lose some. For size 100, texels 0 to 32 of a 64 texel
  // texture, borders of 8 and one unit per texel, p is 0, 8, 92, 100 and t is 0, 0.125, 0.375,
  // 0.5.
  return {{start, start + low, start + size - high, start + size},
          {texelStart / textureSize, (texelStart + borderLow) / textureSize,
           (texelStart + texelSize - borderHigh) / textureSize, (texelStart + texelSize) / textureSize}};
}

/// The three spans of one axis, the middle one repeated at `tile` units when tiling.
std::vector<Span> Spans(const AxisCuts& cuts, float tile, bool repeat) {
  std::vector<Span> spans;
  // The border spans are added even when they have no width, so the first and last entries are
  // always the borders. Tiled relies on that to tell edges from centre.
  spans.push_back({cuts.p[0], cuts.p[1], cuts.t[0], cuts.t[1]});
  const float inner = cuts.p[2] - cuts.p[1];
  if (repeat && tile > 0 && inner > 0) {
    // A 1 unit tile over an inner span of 1000 grows to 7.8125 units, which gives 128 tiles.
    tile = std::max(tile, inner / kMaxTilesPerAxis);
    // At most kMaxTilesPerAxis steps: the tile is at least that share of the inner span.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float at = cuts.p[1]; at < cuts.p[2] - 1e-4F; at += tile) {
      const float end = std::min(at + tile, cuts.p[2]);
      // The last tile shows only the share of the texture that fits. An inner span of 250 with
      // tiles of 100 gives two whole tiles and one with part 0.5.
      const float part = (end - at) / tile;
      spans.push_back({at, end, cuts.t[1], cuts.t[1] + (cuts.t[2] - cuts.t[1]) * part});
    }
  } else {
    spans.push_back({cuts.p[1], cuts.p[2], cuts.t[1], cuts.t[2]});
  }
  spans.push_back({cuts.p[2], cuts.p[3], cuts.t[2], cuts.t[3]});
  return spans;
}

Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 point) {
  // The lower bound on the size avoids a division by zero for a flat rectangle.
  const Vector2 f = (point - rect.Min()) / glm::max(rect.Size(), Vector2(1e-6F));
  return uv.Min() + uv.Size() * f;
}

Vector2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// Where the ray from `center` along `direction` leaves `rect`; `center` lies inside or on its edge.
Vector2 Exit(const Rect& rect, Vector2 center, Vector2 direction) {
  float t = 1e30F;
  for (int axis = 0; axis < 2; ++axis) {
    // Components near zero are skipped: the cosine of 90 degrees is not exactly 0 in floats, and a
    // centre lying on an edge would otherwise end a ray along that edge at once.
    if (direction[axis] > 1e-6F) t = std::min(t, (rect.Max()[axis] - center[axis]) / direction[axis]);
    if (direction[axis] < -1e-6F) t = std::min(t, (rect.Min()[axis] - center[axis]) / direction[axis]);
  }
  return center + direction * std::max(t, 0.0F);
}

/// The turning point, the angle the sweep's range starts at (counter-clockwise), and the range, for a radial fill.
struct Sweep {
  Vector2 center;
  float rangeStart;  // degrees
  float range;       // degrees
};

// Each range opens into the rectangle from its turning point, with y up. TopLeft, for instance,
// runs from -90 (down) to 0 (right).
Sweep RadialSweep(const Rect& rect, FillMethod method, FillOrigin origin) {
  const Vector2 min = rect.Min(), max = rect.Max(), mid = rect.Center();
  if (method == FillMethod::Radial90) {
    switch (origin) {
      case FillOrigin::TopLeft: return {{min.x, max.y}, -90, 90};
      case FillOrigin::TopRight: return {max, 180, 90};
      case FillOrigin::BottomRight: return {{max.x, min.y}, 90, 90};
      default: return {min, 0, 90};
    }
  }
  if (method == FillMethod::Radial180) {
    switch (origin) {
      case FillOrigin::Left: return {{min.x, mid.y}, -90, 180};
      case FillOrigin::Top: return {{mid.x, max.y}, 180, 180};
      case FillOrigin::Right: return {{max.x, mid.y}, 90, 180};
      default: return {{mid.x, min.y}, 0, 180};
    }
  }
  switch (origin) {
    case FillOrigin::Right: return {mid, 0, 360};
    case FillOrigin::Top: return {mid, 90, 360};
    case FillOrigin::Left: return {mid, 180, 360};
    default: return {mid, -90, 360};
  }
}

void Radial(UiMesh& mesh, const Rect& rect, const Rect& uv, FillMethod method, FillOrigin origin, float amount,
            bool clockwise, Color32 color) {
  const Sweep sweep = RadialSweep(rect, method, origin);
  // A radial 360 fill has no edge to start from: clockwise and counter-clockwise start at the same direction.
  const bool full = method == FillMethod::Radial360;
  // A clockwise sweep runs backwards from the far end of the range. A radial 90 fill from the
  // bottom left covers 0 to 90 degrees, so clockwise it starts at 90 and turns towards 0.
  const float startDegrees = clockwise && !full ? sweep.rangeStart + sweep.range : sweep.rangeStart;
  const float sign = clockwise ? -1.0F : 1.0F;
  const float start = glm::radians(startDegrees);
  // Filled passes only amounts strictly between 0 and 1, so the sweep never closes on itself.
  const float extent = glm::radians(sweep.range) * amount;

  // The covered part of the rectangle is star-shaped about the centre: the exits of the two bounding rays and the
  // corners the sweep passes, fanned from the centre.
  std::vector<std::pair<float, Vector2>> outline;
  outline.push_back({0.0F, Exit(rect, sweep.center, Direction(start))});
  const std::array<Vector2, 4> corners = {rect.Min(), Vector2(rect.x, rect.Max().y), rect.Max(),
                                          Vector2(rect.Max().x, rect.y)};
  for (Vector2 corner : corners) {
    const Vector2 offset = corner - sweep.center;
    // In a radial 90 fill the centre is itself a corner and has no direction to measure.
    if (glm::length(offset) < 1e-5F) continue;
    float turned = sign * (std::atan2(offset.y, offset.x) - start);
    // Angles are measured from the start in the direction of the sweep and wrapped into one turn,
    // which makes them comparable with the extent. For a clockwise radial 360 fill of a square
    // from the top with amount 0.25, the top right corner lies at 45 degrees and the start at 90,
    // so it has turned 45 and is inside the extent of 90. The outline is then top middle, corner,
    // right middle: two triangles.
    turned = Repeat(turned, 2 * kPi);
    // The margins drop corners that coincide with a bounding ray, which would add triangles
    // without area.
    if (turned > 1e-5F && turned < extent - 1e-5F) outline.push_back({turned, corner});
  }
  outline.push_back({extent, Exit(rect, sweep.center, Direction(start + sign * extent))});
  // Corners were visited in a fixed order, not that of the sweep. The two ray exits stay in place
  // as first and last.
  std::sort(outline.begin() + 1, outline.end() - 1, [](const auto& a, const auto& b) { return a.first < b.first; });

  const auto vertex = [&](Vector2 point) { return mesh.AddVertex({Vector3(point, 0), UvAt(rect, uv, point), color}); };
  const uint32_t center = vertex(sweep.center);
  uint32_t previous = vertex(outline.front().second);
  for (size_t i = 1; i < outline.size(); ++i) {
    const uint32_t next = vertex(outline[i].second);
    mesh.AddTriangle(center, previous, next);
    previous = next;
  }
}

}  // namespace

void Simple(UiMesh& mesh, const Rect& rect, const Rect& uv, Color32 color) { mesh.AddQuad(rect, uv, color); }

void Sliced(UiMesh& mesh, const Rect& rect, const Sprite& sprite, float multiplier, bool fillCenter, Color32 color) {
  if (sprite.Empty() || !sprite.HasBorder()) {
    Simple(mesh, rect, sprite.Uv(), color);
    return;
  }
  // Texels become local units here, so a larger multiplier gives thinner borders: at 100 pixels
  // per unit and a multiplier of 2, a border of 10 texels is 0.05 units wide.
  const float unitsPerTexel = 1 / (sprite.PixelsPerUnit * multiplier);
  // Border holds the low and high sides as x and z across, and as y and w upwards.
  const AxisCuts x = Cuts(rect.x, rect.width, sprite.Rect.x, sprite.Rect.width, sprite.Border.x, sprite.Border.z,
                          sprite.TextureSize.x, unitsPerTexel);
  const AxisCuts y = Cuts(rect.y, rect.height, sprite.Rect.y, sprite.Rect.height, sprite.Border.y, sprite.Border.w,
                          sprite.TextureSize.y, unitsPerTexel);
  // Neighbouring parts share these 16 vertices, so no seams can open between them.
  uint32_t grid[4][4];
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      grid[row][column] = mesh.AddVertex({{x.p[column], y.p[row], 0}, {x.t[column], y.t[row]}, color});
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      mesh.AddTriangle(grid[row][column], grid[row + 1][column], grid[row + 1][column + 1]);
      mesh.AddTriangle(grid[row + 1][column + 1], grid[row][column + 1], grid[row][column]);
    }
}

void Tiled(UiMesh& mesh, const Rect& rect, const Sprite& sprite, float multiplier, bool fillCenter, Color32 color) {
  if (sprite.Empty()) {
    Simple(mesh, rect, sprite.Uv(), color);
    return;
  }
  const float unitsPerTexel = 1 / (sprite.PixelsPerUnit * multiplier);
  const AxisCuts x = Cuts(rect.x, rect.width, sprite.Rect.x, sprite.Rect.width, sprite.Border.x, sprite.Border.z,
                          sprite.TextureSize.x, unitsPerTexel);
  const AxisCuts y = Cuts(rect.y, rect.height, sprite.Rect.y, sprite.Rect.height, sprite.Border.y, sprite.Border.w,
                          sprite.TextureSize.y, unitsPerTexel);
  // One tile is the sprite without its borders, at natural size.
  const Vector2 tile = Vector2(sprite.Rect.width - sprite.Border.x - sprite.Border.z,
                               sprite.Rect.height - sprite.Border.y - sprite.Border.w) *
                       unitsPerTexel;
  const auto columns = Spans(x, tile.x, true);
  const auto rows = Spans(y, tile.y, true);
  for (size_t row = 0; row < rows.size(); ++row)
    for (size_t column = 0; column < columns.size(); ++column) {
      // Centre tiles are those in neither the first nor the last span of both axes, however many
      // repeats there are.
      const bool inner = row > 0 && row + 1 < rows.size() && column > 0 && column + 1 < columns.size();
      if (inner && !fillCenter) continue;
      const Span& sx = columns[column];
      const Span& sy = rows[row];
      // Absent borders leave spans of no width. Skipping them is what lets a sprite without a
      // border tile whole.
      if (sx.p1 - sx.p0 <= 0 || sy.p1 - sy.p0 <= 0) continue;
      mesh.AddQuad(Rect::FromCorners({sx.p0, sy.p0}, {sx.p1, sy.p1}), Rect::FromCorners({sx.t0, sy.t0}, {sx.t1, sy.t1}),
                   color);
    }
}

void Filled(UiMesh& mesh, const Rect& rect, const Rect& uv, FillMethod method, FillOrigin origin, float amount,
            bool clockwise, Color32 color) {
  amount = Clamp01(amount);
  if (amount <= 0) return;
  // A full fill needs no cutting, whatever the method.
  if (amount >= 1) {
    Simple(mesh, rect, uv, color);
    return;
  }
  if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
    const int axis = method == FillMethod::Horizontal ? 0 : 1;
    // Any origin other than Right or Top fills from the low side.
    const bool fromFar = origin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top);
    Vector2 min = rect.Min(), max = rect.Max();
    if (fromFar) {
      // With x from 0 to 200 and an amount of 0.25, a fill from the right keeps 150 to 200.
      min[axis] = max[axis] - rect.Size()[axis] * amount;
    } else {
      max[axis] = min[axis] + rect.Size()[axis] * amount;
    }
    // Texture coordinates are cropped with the rectangle, so the image is uncovered rather than
    // squeezed.
    Simple(mesh, Rect::FromCorners(min, max), Rect::FromCorners(UvAt(rect, uv, min), UvAt(rect, uv, max)), color);
    return;
  }
  Radial(mesh, rect, uv, method, origin, amount, clockwise, color);
}

Rect PreserveAspect(const Rect& rect, Vector2 size, Vector2 pivot) {
  // Without a positive area on both sides there is no aspect to keep, and the rectangle comes back
  // unchanged.
  if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float aspect = size.x / size.y;
  Rect fitted = rect;
  // The rectangle is too wide, so its height decides. A square size in 200 by 100 gives a width of
  // 100, and a pivot of 0.5 moves it 50 to the right.
  if (rect.width / rect.height > aspect) {
    fitted.width = rect.height * aspect;
    fitted.x += (rect.width - fitted.width) * pivot.x;
  } else {
    fitted.height = rect.width / aspect;
    fitted.y += (rect.height - fitted.height) * pivot.y;
  }
  return fitted;
}

}  // namespace Engine::ImageMesh
