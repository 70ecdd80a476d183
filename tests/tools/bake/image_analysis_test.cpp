/*
 * Pins the results of the image analysis on images small enough to work out by hand: pixel
 * packing, splitting into areas, weights, edge pixels and area centres. Later steps take the
 * output of earlier ones, from packed map to colour areas to quad trees to centres, and many
 * expectations fix the order of the results as well as their content. The last two tests place
 * hint points on a larger drawn image and check that these keep clear of area edges and of covered
 * pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/failure.h"
#include "platform/log.h"
#include "tools/bake/hint_points.h"
#include "tools/bake/image_analysis.h"

namespace Tessary::Testing {
namespace {

// A packed pixel is x * 32768 + y, so y has to stay below 32768. The pair (65535, 32767) packs to
// 2147483647, the largest 32-bit signed value, so x can't go higher either.
TEST(ImageAnalysis, PackingKeepsFifteenBitsOfY) {
  const Engine::Vector2Int pixels[] = {{3, 5}, {0, 4096}, {65535, 32767}, {1, 32767}};
  for (const auto pixel : pixels)
    EXPECT_EQ(Vector2IntPackingExtensions::ToPixelPosition(PackXY::Perform(pixel.x, pixel.y)), pixel) << pixel.y;
  EXPECT_EQ(PackXY::Perform(3, 5), 5 + 3 * 32768);
}

TEST(ImageAnalysis, SmallImageSplitsIntoBlackAreasAndWeights) {
  // Ids lie row by row: (0, 0) is 0, (1, 0) and (0, 1) are 1, and (1, 1) is 2. Id 0 is black: the
  // packed map keeps it out of the colour areas, which is why there are two, but it still gets a
  // weight, 1 pixel of 4.
  const AreaImage image{2, 2, {0, 1, 1, 2}};
  const ImageMapPacked map = GeneratePackedImageMap::Perform(image);
  EXPECT_EQ(map.Black.Pixels, std::vector<int32_t>{PackXY::Perform(0, 0)});
  EXPECT_EQ(map.GetPixelColor(Engine::Vector2Int(0, 1)), 1);
  EXPECT_EQ(map.GetPixelColor(PackXY::Perform(1, 1)), 2);
  const auto areas = GenerateColorAreas::Perform(map);
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0].second.Pixels, (std::vector<int32_t>{PackXY::Perform(1, 0), PackXY::Perform(0, 1)}));
  EXPECT_EQ(GenerateColorWeights::Perform(image), (std::map<int, float>{{0, 0.25F}, {1, 0.5F}, {2, 0.25F}}));

  const ImageMap unpacked(image);
  EXPECT_EQ(unpacked.BlackPixels, (std::vector<Engine::Vector2Int>{{0, 0}}));
  EXPECT_EQ(unpacked.ColorPixels, (std::vector<Engine::Vector2Int>{{1, 0}, {0, 1}, {1, 1}}));
  ASSERT_EQ(unpacked.ColorAreas.size(), 3u) << "black is an area of the unpacked map too";
  // Black takes index 0 here, so colour 1 sits at index 1, whereas in the packed areas above it is
  // at index 0.
  EXPECT_EQ(unpacked.ColorAreas[1].second, (std::vector<Engine::Vector2Int>{{1, 0}, {0, 1}}));
}

TEST(ImageAnalysis, EdgePixelsComeColumnByColumn) {
  struct Case {
    AreaImage Image;
    std::vector<Engine::Vector2Int> Edges;
  };
  AreaImage island{4, 4, std::vector<uint8_t>(16, 1)};
  // Row 1, column 1 of a 4 x 4 image: one pixel of id 2 amid id 1. It and its eight neighbours are
  // edges; column 3 and row 3 touch only id 1 and are not. The uniform image before it shows that
  // the image's own border doesn't count as an edge.
  island.Ids[1 * 4 + 1] = 2;
  const Case cases[] = {
      {{2, 2, {0, 1, 1, 2}}, {{0, 1}, {1, 0}, {1, 1}}},
      {{3, 3, std::vector<uint8_t>(9, 4)}, {}},
      // Diagonal neighbours count; the island's far side touches nothing else.
      {island, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
  };
  for (const Case& c : cases) {
    std::vector<Engine::Vector2Int> edges;
    for (const int32_t packed : GenerateEdgePixels::Perform(GeneratePackedImageMap::Perform(c.Image)).Pixels)
      edges.push_back(Vector2IntPackingExtensions::ToPixelPosition(packed));
    EXPECT_EQ(edges, c.Edges) << c.Image.Width << " x " << c.Image.Height;
  }
}

// The pixels are deliberately unsorted, so a conversion that sorted them would fail.
TEST(ImageAnalysis, EdgeRecordsKeepTheirPixelsInOrder) {
  GroupEdgeChainPacked packed(3);
  for (const Engine::Vector2Int pixel : {Engine::Vector2Int{4, 9}, {0, 2}, {7, 1}})
    packed.Pixels.Add(Vector2IntPackingExtensions::PackPoint(pixel));
  EXPECT_EQ(GroupEdgeChain(packed).Pixels, (std::vector<Engine::Vector2Int>{{4, 9}, {0, 2}, {7, 1}}));

  ImageColorAreaPacked area{.Color = 3};
  // With no pixel collections there is no edge to return, so the call throws. Once filled, the
  // first collection is the edge, and the count adds them up: 3 + 2 = 5.
  EXPECT_THROW(area.Edge(), Engine::RangeError);
  area.Area = {packed.Pixels, PackedPixelCollection{{5, 6}}};
  EXPECT_EQ(area.PixelCount(), 5);
  EXPECT_EQ(area.Edge().Pixels, packed.Pixels.Pixels);
}

TEST(ImageAnalysis, CentreFallsBackToTheCellsMiddlePixel) {
  // On a 64-pixel image the densest cell is 4 pixels wide. A one-pixel area sits on its pixel; an L of 3 pixels
  // whose centroid (0, 0) lies outside it, with no room for a cross, takes its middle pixel.
  AreaImage image{64, 64, std::vector<uint8_t>(64u * 64u, 0)};
  const auto at = [&image](int x, int y) -> uint8_t& { return image.Ids[static_cast<size_t>(y) * 64 + x]; };
  // The coordinates of the three pixels average to 2/3 each way, which truncates to (0, 0), a
  // pixel of id 0, so the centroid can't serve.
  at(1, 0) = at(0, 1) = at(1, 1) = 2;
  at(9, 5) = 1;
  const ImageMapPacked map = GeneratePackedImageMap::Perform(image);
  const auto nodes = GeneratePixelQuadTrees::Perform(map, GenerateColorAreas::Perform(map));
  const auto centers = GeneratePixelAreaCenters::Perform(map.Size, nodes);
  ASSERT_EQ(centers.size(), 2u);
  // Id 2 comes before id 1 because its first pixel, in row 0, is met before the one in row 5: the
  // order is that of the scan, not of the ids.
  EXPECT_EQ(centers[0].ColorId, 2);
  EXPECT_EQ(centers[0].Position, Engine::Vector2Int(0, 64 - 1)) << "(0, 1), the middle of (1, 0) (0, 1) (1, 1)";
  EXPECT_EQ(centers[1].Position, Engine::Vector2Int(9, 64 - 5)) << "y counts from the top";
  // UV keeps the image's own y, 5/64, while Position holds 64 - 5 = 59.
  EXPECT_FLOAT_EQ(centers[1].UV.x, 9.0F / 64);
  EXPECT_FLOAT_EQ(centers[1].UV.y, 5.0F / 64);
  EXPECT_EQ(centers[1].PixelCount, 1);
}

TEST(ImageAnalysis, VerySmallAreasAreNamedInTheOrderMet) {
  std::vector<std::string> warnings;
  Platform::Log::SetSink([&](Platform::Log::Level level, std::string_view line) {
    if (level == Platform::Log::Level::Warning) warnings.emplace_back(line);
  });
  AreaImage image{10, 10, std::vector<uint8_t>(100, 1)};
  // Ids 9 and 4 have one pixel of 100 each, a weight of 0.01, below the threshold of 0.05 set
  // later; id 1 has 0.98. The larger id is placed first, so a warning order sorted by id would
  // show up.
  image.Ids[3] = 9;
  image.Ids[50] = 4;
  GenerateColorWeights::Perform(image);
  EXPECT_TRUE(warnings.empty()) << "nothing is very small below the default threshold of 0";
  GenerateColorWeights::Threshold = 0.05F;
  GenerateColorWeights::Perform(image);
  // The threshold is static and would carry over into later tests, so it goes back to 0. The sink
  // is cleared as well, since it refers to the local `warnings`.
  GenerateColorWeights::Threshold = 0;
  Platform::Log::SetSink({});
  EXPECT_EQ(warnings, (std::vector<std::string>{"[[[[[[[[[ Area 9 very small ]]]]]]]]]",
                                                "[[[[[[[[[ Area 4 very small ]]]]]]]]]"}));
}

TEST(ImageAnalysis, WeightsCountEveryPixelOfAHugeImage) {
  // 33,554,432 pixels: twice what a float can count one by one.
  const AreaImage image{8192, 4096, std::vector<uint8_t>(8192u * 4096u, 7)};
  // A float counter adding 1 at a time sticks at 16,777,216, which would make this weight 0.5.
  EXPECT_EQ(GenerateColorWeights::Perform(image), (std::map<int, float>{{7, 1.0F}}));
}

/// A ring round a hole, whose centroid falls in the hole, beside a thin bar whose centre hugs its edge.
AreaImage RingAndBar() {
  AreaImage image{256, 256, std::vector<uint8_t>(256u * 256u, 0)};
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const float d = std::hypot(x - 100.0F, y - 120.0F);
      uint8_t& id = image.Ids[static_cast<size_t>(y) * 256 + x];
      // The ring has radii 40 to 90 round (100, 120), so it ends before x = 190 and can't meet the
      // bar, which starts at x = 200.
      if (d >= 40 && d < 90) id = 1;
      if (x >= 200 && x < 240 && y >= 20 && y < 236) id = 2;
    }
  return image;
}

TEST(HintPoints, LandInsideTheirAreaAwayFromItsEdge) {
  const AreaImage image = RingAndBar();
  const std::vector<uint8_t> nothingCovered(image.Ids.size(), 0);
  const auto points = PlaceHintPoints(image, nothingCovered, 10);
  ASSERT_EQ(points.size(), 2u);
  // One counter for each id in the image: 0 for the background, 1 for the ring, 2 for the bar.
  int sizes[3] = {};
  for (uint8_t id : image.Ids) ++sizes[id];
  for (const HintPoint& point : points) {
    EXPECT_EQ(image.At(point.Texel.x, point.Texel.y), point.AreaIndex);
    EXPECT_EQ(point.AreaSize, sizes[point.AreaIndex]) << "the whole area, not its densest cell";
    EXPECT_FLOAT_EQ(point.UV.x * 256, point.Texel.x + 0.5F) << "aimed at the texel's centre";
    EXPECT_FLOAT_EQ(point.UV.y * 256, point.Texel.y + 0.5F);
  }
  // The ring's centroid lies in its hole; both points keep 10 texels from their area's edge.
  const float fromCentre = glm::distance(Engine::Vector2(points[0].Texel), Engine::Vector2(100, 120));
  // Ten texels in from radii 40 and 90 leaves 50 to 80; one more texel either way allows for
  // rounding to whole texels.
  EXPECT_TRUE(fromCentre >= 49 && fromCentre <= 81) << fromCentre;
  // The bar covers columns 200 to 239, so its point must lie in columns 209 to 230.
  EXPECT_GE(std::min(points[1].Texel.x - 200, 239 - points[1].Texel.x), 9);
}

TEST(HintPoints, AvoidWhatCoversTheArea) {
  const AreaImage image = RingAndBar();
  std::vector<uint8_t> covered(image.Ids.size(), 0);
  // The cover is a band across the bar in rows 100 to 139. The bar's own centroid, near row 127.5,
  // falls inside it, so a point placed without regard to the cover would fail here.
  for (int y = 0; y < 256; ++y)
    for (int x = 200; x < 240; ++x)
      if (y >= 100 && y < 140) covered[static_cast<size_t>(y) * 256 + x] = 1;
  const HintPoint bar = PlaceHintPoints(image, covered, 10)[1];
  // Ten texels clear of the band means a row below 90 or from 150 on.
  EXPECT_TRUE(bar.Texel.y < 90 || bar.Texel.y >= 150) << bar.Texel.y;
}

}  // namespace
}  // namespace Tessary::Testing
