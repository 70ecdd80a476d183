/*
 * Builds meshes for sliced, tiled and filled images and checks their geometry, then checks that an
 * Image component rebuilds its mesh when its inputs change. Most tests do not depend on vertex
 * order: they compare the distinct coordinates along an axis, the summed triangle area, or whether
 * a point is covered. Texture coordinates are checked next to positions, because a mesh of the
 * right shape can still show the wrong part of the sprite.
 */
#include "engine/ui/image_mesh.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/ui/image.h"
#include "ui_fixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

/// A 32x32 texture whose sprite keeps 8 texels on the left and bottom and 4 on the right and top.
Sprite BorderedSprite(float pixelsPerUnit = 1) {
  // The inner edges fall at texels 8 and 28 of 32, which are texture coordinates 0.25 and 0.875.
  return {.TextureSize = {32, 32}, .Rect = {0, 0, 32, 32}, .Border = {8, 8, 4, 4}, .PixelsPerUnit = pixelsPerUnit};
}

// Gives the mesh's grid lines along one axis (0 is x, 1 is y), sorted and without repeats. Values
// are compared exactly, so two that differ by rounding count as two lines.
std::vector<float> Distinct(const UiMesh& mesh, int axis, bool uv = false) {
  std::set<float> values;
  for (const UiVertex& vertex : mesh.Vertices()) values.insert(uv ? vertex.Uv[axis] : vertex.Position[axis]);
  return {values.begin(), values.end()};
}

/// Area covered by the mesh's triangles.
float Area(const UiMesh& mesh) {
  float area = 0;
  const auto& v = mesh.Vertices();
  const auto& i = mesh.Indices();
  for (size_t t = 0; t < i.size(); t += 3) {
    const Vector2 a(v[i[t]].Position), b(v[i[t + 1]].Position), c(v[i[t + 2]].Position);
    // Half the absolute cross product, so winding does not matter. Overlapping triangles count
    // twice, so an overlap shows up as too large an area.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

// Tests the point against each triangle by the side of the three edges it lies on. A point on an
// edge counts as covered.
bool Covers(const UiMesh& mesh, Vector2 point) {
  const auto& v = mesh.Vertices();
  const auto& i = mesh.Indices();
  for (size_t t = 0; t < i.size(); t += 3) {
    const Vector2 a(v[i[t]].Position), b(v[i[t + 1]].Position), c(v[i[t + 2]].Position);
    const auto side = [&](Vector2 p, Vector2 q) {
      return (q.x - p.x) * (point.y - p.y) - (q.y - p.y) * (point.x - p.x);
    };
    const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    // Three signs that agree mean inside; accepting both signs makes the test work for either
    // winding.
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

TEST(SlicedImage, CornersKeepTheirSizeAndTheMiddleStretches) {
  UiMesh mesh;
  ImageMesh::Sliced(mesh, {-50, -20, 100, 40}, BorderedSprite(), 1, true, {});
  // The borders keep 8 on the left and 4 on the right: -50 + 8 = -42 and 50 - 4 = 46.
  EXPECT_THAT(Distinct(mesh, 0), ElementsAre(-50, -42, 46, 50));
  EXPECT_THAT(Distinct(mesh, 1), ElementsAre(-20, -12, 16, 20));
  EXPECT_THAT(Distinct(mesh, 0, true), ElementsAre(0, 0.25F, 0.875F, 1));
  // Nine cells of two triangles, six indices each.
  EXPECT_EQ(mesh.Indices().size(), 9U * 6);
  EXPECT_FLOAT_EQ(Area(mesh), 100 * 40);
}

TEST(SlicedImage, DensityAndMultiplierShrinkTheBorders) {
  // A border's size is its texels / (pixels per unit * multiplier). With 2 and 1 the left is 8 / 2
  // = 4 and the right 4 / 2 = 2, giving lines at 4 and 98; a multiplier of 0.5 doubles them to 16
  // and 8.
  const struct {
    float pixelsPerUnit, multiplier;
    std::vector<float> xs;
  } cases[] = {{2, 1, {0, 4, 98, 100}}, {1, 2, {0, 4, 98, 100}}, {1, 0.5F, {0, 16, 92, 100}}};
  for (const auto& c : cases) {
    UiMesh mesh;
    ImageMesh::Sliced(mesh, {0, 0, 100, 100}, BorderedSprite(c.pixelsPerUnit), c.multiplier, true, {});
    EXPECT_THAT(Distinct(mesh, 0), Pointwise(FloatNear(1e-4), c.xs)) << c.pixelsPerUnit << " x " << c.multiplier;
  }
}

TEST(SlicedImage, BordersWiderThanTheRectangleShrinkInProportion) {
  UiMesh mesh;
  // The borders ask for 8 + 4 = 12 units where there are 6, so both are halved to 4 and 2 and meet
  // at x = 4. Cells of zero width are still emitted, which is why the index count stays at eight
  // cells.
  ImageMesh::Sliced(mesh, {0, 0, 6, 100}, BorderedSprite(), 1, false, {});
  EXPECT_THAT(Distinct(mesh, 0), ElementsAre(0, 4, 6)) << "8:4 of 6 units; the middle column is empty";
  EXPECT_EQ(mesh.Indices().size(), 8U * 6) << "no centre";
}

TEST(TiledImage, RepeatsTheMiddleAtItsNaturalSizeAndCutsTheLastTile) {
  UiMesh mesh;
  // The middle is 20 texels wide; 50 units of middle make two whole tiles and a half one.
  ImageMesh::Tiled(mesh, {0, 0, 62, 32}, BorderedSprite(), 1, true, {});
  // Between the borders lie 62 - 8 - 4 = 50 units: tiles start at 8, 28 and 48, and the last is
  // cut at 58.
  EXPECT_THAT(Distinct(mesh, 0), ElementsAre(0, 8, 28, 48, 58, 62));
  const float innerStart = 8 / 32.0F, innerEnd = 28 / 32.0F;
  // The cut tile stops halfway through the middle's texture range, at 0.5625, so it is cropped and
  // not squeezed.
  EXPECT_THAT(Distinct(mesh, 0, true),
              Pointwise(FloatNear(1e-6),
                        std::vector<float>{0, innerStart, innerStart + (innerEnd - innerStart) / 2, innerEnd, 1}));
  EXPECT_FLOAT_EQ(Area(mesh), 62 * 32);
}

TEST(FilledImage, LinearFillsKeepThePartNearTheirOrigin) {
  const struct {
    FillMethod method;
    FillOrigin origin;
    Rect covered;
  } cases[] = {{FillMethod::Horizontal, FillOrigin::Left, {0, 0, 25, 40}},
               {FillMethod::Horizontal, FillOrigin::Right, {75, 0, 25, 40}},
               {FillMethod::Vertical, FillOrigin::Bottom, {0, 0, 100, 10}},
               {FillMethod::Vertical, FillOrigin::Top, {0, 30, 100, 10}}};
  for (const auto& c : cases) {
    UiMesh mesh;
    // A quarter of the 100 x 40 rectangle is 25 wide for horizontal fills and 10 high for vertical
    // ones.
    ImageMesh::Filled(mesh, {0, 0, 100, 40}, {0, 0, 1, 1}, c.method, c.origin, 0.25F, true, {});
    EXPECT_THAT(Distinct(mesh, 0), ElementsAre(c.covered.x, c.covered.x + c.covered.width)) << EnumName(c.origin);
    EXPECT_THAT(Distinct(mesh, 1), ElementsAre(c.covered.y, c.covered.y + c.covered.height)) << EnumName(c.origin);
    // The texture range is cut along with the rectangle, so the visible part of the picture keeps
    // its scale.
    EXPECT_THAT(Distinct(mesh, 0, true), ElementsAre(c.covered.x / 100, (c.covered.x + c.covered.width) / 100));
  }
}

TEST(FilledImage, RadialFillsSweepFromTheirOrigin) {
  // A square from (0, 0) to (100, 100). Points are probed well inside the expected parts.
  const struct {
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    // The amount is a share of the sweep angle, so the area need not be the same share of the
    // square. Radial 180 from the top at 0.25 sweeps 45 degrees about (50, 100) and covers a
    // triangle with legs of 50, so 1250 and not 2500.
    float area;
    // Area alone would not notice a sweep in the wrong direction; these two points do.
    Vector2 inside, outside;
  } cases[] = {
      // Radial 360 from the top: clockwise the first quarter is the top-right quadrant.
      {FillMethod::Radial360, FillOrigin::Top, true, 0.25F, 2500, {70, 70}, {30, 70}},
      {FillMethod::Radial360, FillOrigin::Top, false, 0.25F, 2500, {30, 70}, {70, 70}},
      {FillMethod::Radial360, FillOrigin::Bottom, true, 0.125F, 1250, {40, 10}, {60, 10}},
      {FillMethod::Radial360, FillOrigin::Right, false, 0.75F, 7500, {30, 30}, {70, 30}},
      {FillMethod::Radial360, FillOrigin::Left, true, 0.5F, 5000, {50, 90}, {50, 10}},
      // Radial 180 about the bottom edge's middle: clockwise starts pointing left.
      {FillMethod::Radial180, FillOrigin::Bottom, true, 0.5F, 5000, {20, 50}, {80, 50}},
      {FillMethod::Radial180, FillOrigin::Bottom, false, 0.5F, 5000, {80, 50}, {20, 50}},
      {FillMethod::Radial180, FillOrigin::Top, false, 0.25F, 1250, {10, 80}, {90, 60}},
      // Radial 90 about the bottom-left corner: half the quadrant is the triangle under the diagonal.
      {FillMethod::Radial90, FillOrigin::BottomLeft, false, 0.5F, 5000, {80, 20}, {20, 80}},
      {FillMethod::Radial90, FillOrigin::BottomLeft, true, 0.5F, 5000, {20, 80}, {80, 20}},
      {FillMethod::Radial90, FillOrigin::TopRight, false, 0.5F, 5000, {20, 80}, {80, 20}},
  };
  for (const auto& c : cases) {
    const std::string name =
        EnumName(c.method) + " " + EnumName(c.origin) + (c.clockwise ? " clockwise " : " ") + std::to_string(c.amount);
    UiMesh mesh;
    ImageMesh::Filled(mesh, {0, 0, 100, 100}, {0, 0, 1, 1}, c.method, c.origin, c.amount, c.clockwise, {});
    EXPECT_NEAR(Area(mesh), c.area, 0.5F) << name;
    EXPECT_TRUE(Covers(mesh, c.inside)) << name;
    EXPECT_FALSE(Covers(mesh, c.outside)) << name;
    // The square is 100 wide and its texture range is 0 to 1, so each vertex, including those made
    // by the cut, must have u = x / 100.
    for (const UiVertex& vertex : mesh.Vertices())
      EXPECT_NEAR(vertex.Uv.x * 100, vertex.Position.x, 1e-3) << name << ": uv follows position";
  }
}

TEST(FilledImage, EmptyAndFullFills) {
  UiMesh empty, full;
  // A zero amount must give no triangles, while a full one must cover the 10 x 10 square without
  // gaps or overlaps.
  ImageMesh::Filled(empty, {0, 0, 10, 10}, {0, 0, 1, 1}, FillMethod::Radial360, FillOrigin::Bottom, 0, true, {});
  ImageMesh::Filled(full, {0, 0, 10, 10}, {0, 0, 1, 1}, FillMethod::Radial360, FillOrigin::Bottom, 1, true, {});
  EXPECT_TRUE(empty.Empty());
  EXPECT_FLOAT_EQ(Area(full), 100);
}

struct ImageTest : UiTest {};

TEST_F(ImageTest, MeshFollowsTheRectangleAndTheFields) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rect = MakeRect("Image", canvas.GetRectTransform(), {64, 32});
  Image& image = rect.GetObject().AddComponent<Image>();
  image.SetSprite({.TextureSize = {16, 32}, .Rect = {0, 0, 16, 32}});
  image.SetPreserveAspect(true);

  EXPECT_THAT(Distinct(image.Mesh({}), 0), ElementsAre(-8, 8)) << "16:32 fitted into 64x32 about the centre";
  const uint64_t revision = image.Revision();
  // Asking again with the same inputs must leave the revision alone, so that it marks real changes
  // of the mesh.
  image.Mesh({});
  EXPECT_EQ(image.Revision(), revision) << "nothing changed";

  rect.SetSizeDelta({64, 64});
  // The 16 x 32 sprite now fits at twice its size, 32 x 64, so x runs from -16 to 16. The revision
  // is compared after this call, which is the one that asks for the new mesh.
  EXPECT_THAT(Distinct(image.Mesh({}), 0), ElementsAre(-16, 16));
  EXPECT_NE(image.Revision(), revision);

  image.SetColor({1, 0, 0, 0.5F});
  // An alpha of 0.5 is 127.5 out of 255 and is rounded up to 128.
  EXPECT_EQ(image.Mesh({}).Vertices()[0].Color, (Color32{255, 0, 0, 128}));
}

}  // namespace
}  // namespace Engine::Testing
