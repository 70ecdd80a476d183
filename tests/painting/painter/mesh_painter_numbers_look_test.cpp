/*
 * The look of a paint-by-numbers rock is checked at two levels: the colour and pattern code the
 * painter holds for each area, and the texels that end up in its paint layer. Each test starts
 * from an empty painting bound to a fresh painter, then selects a number or force-paints, and
 * compares areas that are listed, unlisted, painted or wrongly saved.
 */
#include <gmock/gmock.h>

#include "data/catalogue/plonket_create_data.h"
#include "painting/painter/painter_fixture.h"

namespace Tessary::Testing {
namespace {

using Access = MeshPainterTestAccess;
using Engine::Color32;

// The pattern code by which the tests recognise an area that shows the selection grid.
const Engine::Color GridCode{0, 0, 1, 0};

class NumbersLookTest : public PainterTest {
 protected:
  // Members are initialised in declaration order, so the painting exists before the body binds it
  // to the painter.
  NumbersLookTest() : painter(MakePainter()) { Access::Bind(painter, painting); }
  Engine::Color Target(int area) const { return Access::FirstColors(painter)[static_cast<std::size_t>(area)]; }
  bool Grid(int area) const { return Access::PatternCodes(painter)[static_cast<std::size_t>(area)] == GridCode; }

  std::shared_ptr<PlonketData> painting = PlonketData::New();
  MeshPainter& painter;
  Engine::Color unpainted = settings->IndexedUnpaintedColor.Source->GetColorWithSmoothness();
  Engine::Color empty = settings->IndexedModeEmptyColor.Source->GetColorWithSmoothness();
  Engine::Color selected = settings->IndexedUnpaintedSelectedColor.Source->GetColorWithSmoothness();
};

TEST_F(NumbersLookTest, WithoutSelectionNumberedAreasShowUnpaintedAndTheRestEmpty) {
  // -1 selects no number, so no area may carry the grid; areas 0, 3 and 254 are in no number's
  // list and look empty.
  painter.ShowIndexedColorAreas(-1);
  for (int area : {1, 2, 7, 9, 255}) EXPECT_EQ(Target(area), unpainted) << area;
  for (int area : {0, 3, 254}) EXPECT_EQ(Target(area), empty) << area;
  for (int area = 0; area < MeshPainter::ColorDepth; ++area) EXPECT_FALSE(Grid(area)) << area;
  EXPECT_EQ(LayerAt(painter, 5, 5), Shown(*settings->IndexedUnpaintedColor.Source));
  EXPECT_EQ(LayerAt(painter, 0, 0), Shown(*settings->IndexedModeEmptyColor.Source));
}

TEST_F(NumbersLookTest, SelectedNumberShowsTheGridOnlyWhereItIsUnpainted) {
  painting->SetColor(1, 7, "green", {0.5F, 0.5F});
  // Saved entries whose area belongs to another colour's number are not drawn.
  painting->SetColor(1, 2, "red", {0.5F, 0.5F});
  painting->SetColor(1, 255, "striped", {0.5F, 0.5F});
  // Number 2 is green with areas 7 and 9. Area 7 is painted and keeps its colour, while 9 gets the
  // grid; areas 2 and 255 fall back to unpainted because their saved colours are not their
  // numbers' own.
  painter.ShowIndexedColorAreas(2);
  EXPECT_EQ(Target(7), Paint("green")->GetColorWithSmoothness());
  EXPECT_FALSE(Grid(7));
  EXPECT_TRUE(Grid(9));
  EXPECT_EQ(Target(9), selected);
  EXPECT_EQ(Target(2), unpainted);
  EXPECT_EQ(Target(255), unpainted);

  // Number 0 is red with areas 1 and 255. Area 255 counts as unpainted despite its striped entry,
  // and area 7 stays green although its number is no longer selected.
  painter.ShowIndexedColorAreas(0);
  for (int area : {1, 255}) EXPECT_TRUE(Grid(area)) << area;
  EXPECT_EQ(Target(7), Paint("green")->GetColorWithSmoothness());
  // The grid texture shows in the selected colour's two colours, repeating every 8 texels.
  const auto& grid = *settings->IndexedUnpaintedSelectedColor.Source;
  // The grid changes with y: 10 % 8 = 2 gives the first colour, 14 % 8 = 6 the second.
  EXPECT_EQ(LayerAt(painter, 5, 10), Shown(grid));
  EXPECT_EQ(LayerAt(painter, 5, 14), ShownSecond(grid));
  EXPECT_EQ(LayerAt(painter, 1, 11), Shown(*Paint("green")));

  EXPECT_THROW(painter.ShowIndexedColorAreas(3), Engine::RangeError);
}

TEST_F(NumbersLookTest, ForcePaintPaintsEveryListedAreaOfEveryNumber) {
  painter.ForcePaint(nullptr);
  const std::pair<int, const char*> painted[] = {{1, "red"}, {255, "red"}, {2, "blue"}, {7, "green"}};
  for (auto [area, color] : painted) {
    EXPECT_EQ(painting->GetColorID(1, area), color) << area;
    EXPECT_EQ(Target(area), Paint(color)->GetColorWithSmoothness()) << area;
  }
  EXPECT_EQ(painter.ColoredAreas().size(), 4U);
  // Area 9 is listed for green but missing from the colour data, so it is logged and skipped while
  // the other four are painted.
  EXPECT_FALSE(painting->GetPaintDic(1).Contains(9));
  EXPECT_TRUE(Logged("failed to locate color index in color data: colorId=green, colorIndex=9"));
  EXPECT_EQ(LayerAt(painter, 30, 30), Shown(*Paint("blue")));
  EXPECT_EQ(LayerAt(painter, 0, 0), Shown(*settings->IndexedModeEmptyColor.Source));

  // A colour id that is missing from the data throws, unlike a missing area, even though area 1
  // exists.
  IndexedColor unknown = IndexedColor::New("mauve");
  unknown.ColorRefId = {1};
  EXPECT_THAT(
      [&] { painter.ForcePaintIndexedColor(unknown); },
      testing::ThrowsMessage<Engine::NullError>(testing::StrEq("failed to locate indexed color id in data: id=mauve")));
}

}  // namespace
}  // namespace Tessary::Testing
