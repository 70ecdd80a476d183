/*
 * The two ways of painting the layer are compared texel by texel. The fast paint is first checked
 * against a look computed on the CPU; it then serves as the reference for the brush paint, which
 * is stepped through a whole fill with a hand-set timer. A last test watches two corners of one
 * area to see that the brush paint starts at the tap and takes time to spread.
 */
#include <gmock/gmock.h>

#include "data/catalogue/plonket_create_data.h"
#include "painting/painter/painter_fixture.h"

namespace Tessary::Testing {
namespace {

using Access = MeshPainterTestAccess;
using Engine::Color32;

/// How the fast paint shows `color` at (x, y): a pattern repeats every 8 texels, "half" opaque where x % 8 < 4 and
/// the grid where y % 8 < 4.
Color32 Expected(const CreateElementPlonketColor& color, int x, int y) {
  const std::string pattern = color.pattern ? color.pattern->Name : "";
  const bool first = pattern == "half" ? x % 8 < 4 : pattern == "grid" ? y % 8 < 4 : true;
  return Color32::From(first ? color.GetColorWithSmoothness() : color.GetColor2WithSmoothness());
}

TEST_F(PainterTest, FastPaintGivesEveryTexelTheLookOfItsArea) {
  MeshPainter& painter = MakePainter(GameMode::FreePaint, RockColorType::Dark);
  auto painting = PlonketData::New();
  painting->SetColor(1, 1, "red", {0.5F, 0.5F});
  painting->SetColor(1, 2, "striped", {0.5F, 0.5F});
  painting->SetColor(1, 255, "green", {0.5F, 0.5F});
  Access::Bind(painter, painting);
  painter.PerformFastPaint();

  const auto layer = Layer(painter);
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      const int area = AreaOf(x, y);
      // Area 0 takes the empty colour and areas without an entry the dark unpainted one, because
      // the painter was made for a dark rock.
      const CreateElementPlonketColor& look = area == 1     ? *Paint("red")
                                              : area == 2   ? *Paint("striped")
                                              : area == 255 ? *Paint("green")
                                              : area == 0   ? *settings->FreeModeEmptyColor.Source
                                                            : *settings->FreeModeUnpaintedDarkColor.Source;
      ASSERT_EQ(layer[static_cast<std::size_t>(y * Size + x)], Expected(look, x, y)) << x << ", " << y;
    }
  }
  // The pattern shows both colours, and the smoothness rides in alpha.
  EXPECT_EQ(LayerAt(painter, 24, 30), Shown(*Paint("striped")));
  EXPECT_EQ(LayerAt(painter, 28, 30), ShownSecond(*Paint("striped")));
  EXPECT_NE(Shown(*Paint("striped")).a, ShownSecond(*Paint("striped")).a);
}

/// A fill run to its end with brush steps a frame apart; `probe` runs after each step.
template <class Probe>
void RunFill(MeshPainter& painter, const PaintHit& hit, Probe probe) {
  constexpr float duration = 0.5F;
  Access::StartFill(painter, hit, duration, false);
  // The limit lies one frame beyond the duration so that the fill really ends: frame 30 sets the
  // timer to exactly 0.5 s.
  for (int frame = 0; frame * (1.0F / 60) < duration + 1.0F / 60; ++frame) {
    const float timer = static_cast<float>(frame) / 60;
    // The timer must be set before the step, since no game time passes here to advance it.
    Access::SetTimer(painter, timer);
    painter.BrushStep();
    probe(timer);
  }
}

TEST_F(PainterTest, FinishedBrushFillIsTheFastPaintOfItsColourAndTouchesNothingElse) {
  struct Case {
    int area;
    Engine::Vector2 tap;
  };
  // Area 7 runs across the left and right edges; area 1 sits inside the map.
  const Case cases[] = {{7, {0.99F, 0.3F}}, {1, {4.5F / Size, 4.5F / Size}}};
  MeshPainter& painter = MakePainter(GameMode::FreePaint);
  const std::shared_ptr<CreateElementPlonketColor> colors[] = {Paint("red"), Paint("striped"), Paint("ramped"),
                                                               settings->IndexedUnpaintedSelectedColor.Source};
  for (const auto& color : colors) {
    for (const Case& test : cases) {
      SCOPED_TRACE(color->Name() + " in area " + std::to_string(test.area));
      painter.PerformFastPaint();
      const auto before = Layer(painter);
      RunFill(painter, {.textureCoord = test.tap, .valFrom = test.area, .plonketColor = color}, [&](float) {
        const auto now = Layer(painter);
        // ASSERT_EQ leaves only the lambda, so a stray texel ends this probe while RunFill goes on
        // with the next step.
        for (int i = 0; i < Size * Size; ++i)
          if (AreaOf(i % Size, i / Size) != test.area) ASSERT_EQ(now[i], before[i]) << i % Size << ", " << i / Size;
      });
      // Copied now because the fast pass below writes into the same layer.
      const auto brushed = Layer(painter);

      painter.ClearToDefaultTargets();
      painter.SetColorTarget(test.area, *color);
      // With an empty dictionary the fast pass draws just the targets set above: the defaults, and
      // the test colour in the one area.
      AreaDictionary none;
      painter.SetColorMap(none, *painter.GetPaintLayer());
      const auto fast = Layer(painter);
      for (int i = 0; i < Size * Size; ++i) ASSERT_EQ(brushed[i], fast[i]) << i % Size << ", " << i / Size;
    }
  }
}

TEST_F(PainterTest, BrushPaintSpreadsFromTheTap) {
  MeshPainter& painter = MakePainter(GameMode::FreePaint);
  painter.PerformFastPaint();
  const Color32 unpainted = LayerAt(painter, 19, 19);
  const auto red = Paint("red");
  int frames = 0, partFrames = 0;
  RunFill(painter, {.textureCoord = {4.5F / Size, 4.5F / Size}, .valFrom = 1, .plonketColor = red}, [&](float) {
    const bool near = LayerAt(painter, 4, 4) == Shown(*red);
    const bool far = LayerAt(painter, 19, 19) == Shown(*red);
    // The far corner may be red only if the tapped one is; both or neither is fine.
    EXPECT_TRUE(near || !far) << "the far corner is painted before the tapped one";
    // Counts the steps in which the tapped corner is finished and the far one still untouched,
    // leaving out those where the far one is part-way.
    if (near && LayerAt(painter, 19, 19) == unpainted) ++partFrames;
    ++frames;
  });
  // For a while the paint has reached the tapped corner and not the opposite one.
  EXPECT_GE(partFrames, 3);
  EXPECT_LT(partFrames, frames - 3);
}

}  // namespace
}  // namespace Tessary::Testing
