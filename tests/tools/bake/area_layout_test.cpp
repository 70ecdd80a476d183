#include <algorithm>

#include "bake_fixture.h"

namespace Tessary::Testing {
namespace {

TEST_F(BakeTest, EachColourIsOneNumberAndEachVisiblePieceOneArea) {
  // A sky cut in two by a band of grass, two trees of one colour, and a pupil of ink that is never painted.
  const AreaLayout layout = LayOut(Design(R"(
    <rect x="-512" y="-512" width="1024" height="1024" fill="#8EC5E8"/>
    <rect x="-512" y="-60" width="1024" height="120" fill="#7CC47F"/>
    <circle cx="-200" cy="250" r="90" fill="#2E7D5B"/>
    <circle cx="200" cy="250" r="90" fill="#2E7D5B"/>
    <circle cx="0" cy="-250" r="120" fill="#FFFFFF"/>
    <circle cx="0" cy="-250" r="50" class="ink"/>)"));

  ASSERT_EQ(layout.Numbers.size(), 4u);
  const std::pair<const char*, size_t> numbers[] = {
      {"sky-blue", 2}, {"leaf-green", 1}, {"pine-green", 2}, {"cloud-white", 1}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(layout.Numbers[i].ColorName, numbers[i].first);
    EXPECT_EQ(layout.Numbers[i].Areas.size(), numbers[i].second) << numbers[i].first;
  }
  // Ids run 1..n in number order, and the eye's white is a ring round the ink: its room stops at the pupil.
  for (size_t i = 0; i < layout.Areas.size(); ++i) EXPECT_EQ(layout.Areas[i].Id, static_cast<int>(i) + 1);
  const LaidArea& white = layout.Areas.back();
  EXPECT_NEAR(white.Room, 35, 2);
  EXPECT_EQ(layout.Ids.At(512, 262), white.Id) << "paint lies under the ink";
}

TEST_F(BakeTest, CrumbsTooSmallForANumberMergeIntoTheirNeighbour) {
  // A sliver 8 units high across the sky, and a speck: neither holds a circle of radius 10.
  const AreaLayout layout = LayOut(Design(R"(
    <rect x="-512" y="-512" width="1024" height="1024" fill="#8EC5E8"/>
    <rect x="-512" y="0" width="1024" height="512" fill="#7CC47F"/>
    <rect x="-200" y="-40" width="400" height="8" fill="#6B4226"/>
    <circle cx="200" cy="-200" r="6" fill="#FFD84D"/>)"));

  ASSERT_EQ(layout.Areas.size(), 2u);
  for (const LaidArea& area : layout.Areas) EXPECT_GE(area.Room, settings_.Areas.MinRoom);
  EXPECT_EQ(layout.Ids.At(512, 476), layout.Ids.At(512, 400)) << "the sliver went to the sky round it";
  EXPECT_EQ(layout.Ids.At(712, 312), layout.Ids.At(700, 100)) << "the speck went to the sky round it";
  for (const LaidNumber& number : layout.Numbers) EXPECT_NE(number.ColorName, "bark-brown");
}

}  // namespace
}  // namespace Tessary::Testing
