/*
 * Computes the pattern masks as pictures, without any source art. Each pattern is a function from
 * tile coordinates u and v between 0 and 1 to a coverage; DrawTile samples it and stores the
 * average as alpha. The order of the Patterns table fixes a tile's place: RenderAtlas, and
 * AtlasEntries by way of PatternNames, both derive column and row from the index, so picture and
 * entries agree as long as they share that table. Periodic shapes use whole repeats per tile and
 * scattered ones use wrapped distances, which lets tiles join without a seam.
 */
#include "data/content_tools/pattern_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace Tessary::PatternArt {
namespace {

constexpr float Pi = 3.14159265358979F;
/// Samples per texel along each axis.
constexpr int Supersample = 2;

using Mask = std::function<float(float u, float v)>;

float Fract(float x) { return x - std::floor(x); }

/// The shortest offset from `from` to `to` on a tile that wraps.
float WrapDelta(float to, float from) {
  // From 0.05 to 0.95 the plain difference is 0.9; taking off the nearest whole number leaves
  // -0.1, the way across the tile's edge.
  float d = to - from;
  return d - std::round(d);
}

float WrapDistance(float u, float v, float cu, float cv) {
  const float du = WrapDelta(u, cu), dv = WrapDelta(v, cv);
  return std::sqrt(du * du + dv * dv);
}

/// A fixed stream of numbers in [0, 1), so that the art is the same on every run.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  float Next() {
    // Unsigned arithmetic wraps at 2^32 by definition. The top 24 bits are used, which a float
    // holds exactly, so the quotient stays below 1.
    state_ = state_ * 1664525U + 1013904223U;
    return static_cast<float>(state_ >> 8) / 16777216.0F;
  }

 private:
  std::uint32_t state_;
};

// Even-odd test: an edge crossed to the right of the point flips the answer. The height check
// comes first and also rules out horizontal edges, for which the division would be by zero.
bool InsidePolygon(float x, float y, const std::vector<std::array<float, 2>>& points) {
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const auto [xi, yi] = points[i];
    const auto [xj, yj] = points[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

/// The grid of the selected number: small checks, eight a tile, fine enough to read as a grid on the smallest area.
float GridChecks(float u, float v) {
  // u = 0.3, v = 0.1 falls in column 2, row 0: an even sum, so 1. An even number of checks per
  // axis keeps the alternation going across the tile's edge.
  return (static_cast<int>(std::floor(u * 8.0F)) + static_cast<int>(std::floor(v * 8.0F))) % 2 == 0 ? 1.0F : 0.0F;
}

float Dots(float u, float v) {
  return WrapDistance(u, v, 0.25F, 0.25F) < 0.16F || WrapDistance(u, v, 0.75F, 0.75F) < 0.16F ? 1.0F : 0.0F;
}

// Moving a whole tile along u or v adds exactly two periods, so the diagonals continue into the
// next tile.
float Stripes(float u, float v) { return Fract(2.0F * (u + v)) < 0.5F ? 1.0F : 0.0F; }

float Checks(float u, float v) {
  return (static_cast<int>(std::floor(u * 4.0F)) + static_cast<int>(std::floor(v * 4.0F))) % 2 == 0 ? 1.0F : 0.0F;
}

float Zigzag(float u, float v) {
  // A triangle wave: 1 at u = 0, 0 at u = 0.25 and 1 again at u = 0.5. It shifts the bands by up
  // to half a period.
  const float tooth = std::abs(Fract(u * 2.0F) * 2.0F - 1.0F);
  return Fract(v * 4.0F + tooth * 0.5F) < 0.45F ? 1.0F : 0.0F;
}

// The sine makes two whole turns per tile, so the bands meet at the left and right edges.
float Waves(float u, float v) { return Fract(v * 4.0F + 0.15F * std::sin(2.0F * Pi * 2.0F * u)) < 0.4F ? 1.0F : 0.0F; }

float Star(float u, float v) {
  static const std::vector<std::array<float, 2>> points = [] {
    std::vector<std::array<float, 2>> made;
    for (int i = 0; i < 10; ++i) {
      const float radius = i % 2 == 0 ? 0.36F : 0.15F;
      const float angle = Pi / 2.0F + static_cast<float>(i) * Pi / 5.0F;
      // The first corner is the top tip at (0.5, 0.83). The centre sits at 0.47 because the lowest
      // tips reach only about 0.29 down, which puts the star near the middle of the tile.
      made.push_back({0.5F + radius * std::cos(angle), 0.47F + radius * std::sin(angle)});
    }
    return made;
  }();
  return InsidePolygon(u, v, points) ? 1.0F : 0.0F;
}

float Heart(float u, float v) {
  const float x = (u - 0.5F) / 0.3F, y = (v - 0.46F) / 0.3F;
  const float a = x * x + y * y - 1.0F;
  // The inside of the curve (x^2 + y^2 - 1)^3 = x^2 * y^3. The odd power of y makes it lopsided,
  // with the point downwards since v runs up.
  return a * a * a - x * x * y * y * y <= 0.0F ? 1.0F : 0.0F;
}

float Scales(float u, float v) {
  // Rows of circles; a lower row overlaps the one above it, and each scale shows its rim.
  constexpr int rows = 8, perRow = 4;
  constexpr float radius = 0.15F, rim = 0.028F;
  float lowest = 1e9F, rimValue = 0.0F;
  // `dv` below is not wrapped, so rows -1 and 8 stand in for the neighbouring tiles' rows at the
  // bottom and top edges.
  for (int row = -1; row <= rows; ++row) {
    const float cy = static_cast<float>(row) / rows;
    for (int i = -1; i <= perRow; ++i) {
      // Odd rows shift by half a scale. The test is against 0 because -1 % 2 is -1 in C++, and row
      // -1 must match row 7 for the tile to repeat.
      const float cx = (static_cast<float>(i) + (row % 2 != 0 ? 0.5F : 0.0F)) / perRow;
      const float du = WrapDelta(u, cx), dv = v - cy;
      const float distance = std::sqrt(du * du + dv * dv);
      // The lowest circle covering the sample wins and only its rim counts, so a rim behind a
      // lower scale does not show through.
      if (distance < radius && cy < lowest) {
        lowest = cy;
        rimValue = distance > radius - rim ? 1.0F : 0.0F;
      }
    }
  }
  return rimValue;
}

float Diamonds(float u, float v) {
  return std::abs(Fract(u * 4.0F) - 0.5F) + std::abs(Fract(v * 4.0F) - 0.5F) < 0.3F ? 1.0F : 0.0F;
}

float Confetti(float u, float v) {
  // A new Scatter for each sample replays the same numbers, so all samples see the same pieces. A
  // draw added or moved changes the pieces after it.
  Scatter scatter(7);
  for (int i = 0; i < 22; ++i) {
    const float cx = scatter.Next(), cy = scatter.Next(), angle = scatter.Next() * Pi;
    const float du = WrapDelta(u, cx), dv = WrapDelta(v, cy);
    // Turns the offset into the piece's own axes. Angles over half a turn are enough, since a
    // rectangle looks the same upside down.
    const float along = du * std::cos(angle) + dv * std::sin(angle);
    const float across = -du * std::sin(angle) + dv * std::cos(angle);
    if (std::abs(along) < 0.07F && std::abs(across) < 0.026F) return 1.0F;
  }
  return 0.0F;
}

float Sparkle(float u, float v) {
  Scatter scatter(11);
  for (int i = 0; i < 7; ++i) {
    const float cx = scatter.Next(), cy = scatter.Next(), size = 0.05F + 0.07F * scatter.Next();
    const float du = std::abs(WrapDelta(u, cx)), dv = std::abs(WrapDelta(v, cy));
    // The square roots bend the sides inwards, which gives a four-pointed star reaching `size`
    // along each axis.
    if (std::sqrt(du) + std::sqrt(dv) < std::sqrt(size)) return 1.0F;
  }
  return 0.0F;
}

float GlitterFine(float u, float v) {
  Scatter scatter(23);
  float value = 0.0F;
  for (int i = 0; i < 90; ++i) {
    const float cx = scatter.Next(), cy = scatter.Next(), strength = 0.35F + 0.65F * scatter.Next();
    // Where specks overlap the strongest wins, so the loop cannot stop at the first hit as
    // Confetti does.
    if (WrapDistance(u, v, cx, cy) < 0.018F) value = std::max(value, strength);
  }
  return value;
}

float Leopard(float u, float v) {
  // Rosettes: a ring broken in two places around a lighter middle, on a jittered three-by-two grid.
  Scatter scatter(31);
  for (int i = 0; i < 6; ++i) {
    const int column = i % 3, row = i / 3;
    // The jitter keeps a centre between 0.35 and 0.65 of its cell, so rosettes stay spread out.
    const float cx = (static_cast<float>(column) + 0.35F + 0.3F * scatter.Next()) / 3.0F;
    const float cy = (static_cast<float>(row) + 0.35F + 0.3F * scatter.Next()) / 2.0F;
    const float rx = 0.12F + 0.03F * scatter.Next(), ry = 0.11F + 0.03F * scatter.Next();
    const float gap = scatter.Next() * 2.0F * Pi;
    const float du = WrapDelta(u, cx) / rx, dv = WrapDelta(v, cy) / ry;
    const float distance = std::sqrt(du * du + dv * dv);
    const float angle = std::atan2(dv, du);
    // `remainder` brings the difference into [-Pi, Pi], so a gap lying across the angle where
    // atan2 jumps stays in one piece.
    const bool inGap = std::abs(std::remainder(angle - gap, 2.0F * Pi)) < 0.35F ||
                       std::abs(std::remainder(angle - gap - 2.4F, 2.0F * Pi)) < 0.3F;
    if (distance > 0.55F && distance < 1.0F && !inGap) return 1.0F;
  }
  return 0.0F;
}

float Zebra(float u, float v) {
  // One and three whole turns over v make the stripes meet at the top and bottom edges.
  const float bend = 0.12F * std::sin(2.0F * Pi * v) + 0.05F * std::sin(2.0F * Pi * 3.0F * v + 1.0F);
  return Fract(u * 3.0F + bend) < 0.42F ? 1.0F : 0.0F;
}

struct Pattern {
  std::string Name;
  Mask Shape;
};

// The sixteen entries fill the four-by-four atlas; one more would be drawn outside the picture
// unless AtlasTiles grows. An entry inserted in the middle moves the tiles after it.
const std::vector<Pattern>& Patterns() {
  static const std::vector<Pattern> patterns = {
      {"empty", [](float, float) { return 1.0F; }},
      {"grid", GridChecks},
      {"dots", Dots},
      {"stripes", Stripes},
      {"checks", Checks},
      {"zigzag", Zigzag},
      {"waves", Waves},
      {"stars", Star},
      {"hearts", Heart},
      {"scales", Scales},
      {"diamonds", Diamonds},
      {"confetti", Confetti},
      {"sparkle", Sparkle},
      {"glitter", GlitterFine},
      {"leopard", Leopard},
      {"zebra", Zebra},
  };
  return patterns;
}

/// Draws `shape` into the tile whose top-left texel is (left, top) of `image`.
void DrawTile(Platform::Image& image, int left, int top, const Mask& shape) {
  for (int row = 0; row < TileSize; ++row) {
    for (int column = 0; column < TileSize; ++column) {
      float coverage = 0.0F;
      for (int sy = 0; sy < Supersample; ++sy) {
        for (int sx = 0; sx < Supersample; ++sx) {
          const float u = (static_cast<float>(column) + (static_cast<float>(sx) + 0.5F) / Supersample) / TileSize;
          // Rows of the picture run downwards; the tile's v runs up, as texture rows do.
          const float v = 1.0F - (static_cast<float>(row) + (static_cast<float>(sy) + 0.5F) / Supersample) / TileSize;
          coverage += shape(u, v);
        }
      }
      // Three of four samples inside a shape give 0.75, stored as alpha 191.
      coverage /= Supersample * Supersample;
      std::uint8_t* texel =
          image.Pixels.data() + (static_cast<std::size_t>(top + row) * image.Width + (left + column)) * 4;
      // The colour stays white even where alpha is 0, so filtering between texels does not darken
      // a shape's edge.
      texel[0] = texel[1] = texel[2] = 255;
      texel[3] = static_cast<std::uint8_t>(std::lround(std::clamp(coverage, 0.0F, 1.0F) * 255.0F));
    }
  }
}

}  // namespace

const std::vector<std::string>& PatternNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> made;
    for (const Pattern& pattern : Patterns()) made.push_back(pattern.Name);
    return made;
  }();
  return names;
}

Platform::Image RenderAtlas() {
  const int edge = TilePitch * AtlasTiles;
  Platform::Image image{.Width = edge, .Height = edge};
  image.Pixels.assign(static_cast<std::size_t>(edge) * edge * 4, 0);
  const auto& patterns = Patterns();
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const int column = static_cast<int>(i) % AtlasTiles, row = static_cast<int>(i) / AtlasTiles;
    DrawTile(image, column * TilePitch, row * TilePitch + TilePadding, patterns[i].Shape);
  }
  // A padding texel repeats the nearest tile texel: the first after a tile its last, the one before a tile its
  // first. Columns first, then rows, which fills the corners too.
  auto source = [&](int at, int local) {
    if (local < TileSize) return at;
    const int before = at - (local - TileSize + 1), after = at + (TilePitch - local);
    // Column 256 copies 255 and column 257 copies 258. The last column, 1031, has no tile after it
    // and copies 1029.
    return local == TileSize || after >= edge ? before : after;
  };
  auto copy = [&](int fromX, int fromY, int toX, int toY) {
    const auto offset = [&](int x, int y) { return (static_cast<std::size_t>(y) * edge + x) * 4; };
    std::copy_n(image.Pixels.begin() + static_cast<std::ptrdiff_t>(offset(fromX, fromY)), 4,
                image.Pixels.begin() + static_cast<std::ptrdiff_t>(offset(toX, toY)));
  };
  for (int y = 0; y < edge; ++y)
    for (int x = 0; x < edge; ++x)
      if (const int from = source(x, x % TilePitch); from != x) copy(from, y, x, y);
  // Picture rows run downwards: a tile's padding rows lie above it in the picture.
  for (int y = 0; y < edge; ++y) {
    // Counting rows from the bottom lets `source` serve both axes. Picture rows 0 and 1 copy row
    // 2, row 258 copies 257 and row 259 copies 260.
    const int local = TilePitch - 1 - y % TilePitch;
    if (local < TileSize) continue;
    const int from = edge - 1 - source(edge - 1 - y, local);
    for (int x = 0; x < edge; ++x) copy(x, from, x, y);
  }
  return image;
}

PatternAtlas AtlasEntries(const std::string& texturePath) {
  PatternAtlas atlas;
  atlas.Texture = texturePath;
  const auto& names = PatternNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int column = static_cast<int>(i) % AtlasTiles, row = static_cast<int>(i) / AtlasTiles;
    const float x = static_cast<float>(column * TilePitch);
    // Turns the picture's row into one counted from the bottom: "zigzag", index 5, is in column 1
    // and row 1, so its rectangle starts at (258, 516).
    const float y = static_cast<float>((AtlasTiles - 1 - row) * TilePitch);
    atlas.Sprites.push_back({.Name = names[i], .Rect = {x, y, TileSize, TileSize}});
  }
  return atlas;
}

Platform::Image RenderGrid() {
  Platform::Image image{.Width = TileSize, .Height = TileSize};
  image.Pixels.assign(static_cast<std::size_t>(TileSize) * TileSize * 4, 0);
  DrawTile(image, 0, 0, GridChecks);
  return image;
}

}  // namespace Tessary::PatternArt
