/*
 * Checks how a canvas scaler turns a screen size into a scale factor, first through FactorFor
 * alone and then through a real root canvas. UiScreen is shared state that the canvas follows, so
 * setting it changes the layout without a tick.
 */
#include "engine/ui/canvas_scaler.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace Engine::Testing {
namespace {

struct CanvasScalerTest : UiTest {};

TEST_F(CanvasScalerTest, FactorMatchesWidthHeightOrTheirGeometricBlend) {
  const struct {
    Vector2 screen;
    float match;
    float factor;
  } cases[] = {
      {{540, 960}, 0, 1},
      {{1080, 1920}, 0.5F, 2},
      {{1080, 960}, 0, 2},
      {{1080, 960}, 1, 1},
      {{1080, 960}, 0.5F, std::sqrt(2.0F)},
      {{270, 1920}, 0.5F, 1},
      {{540, 480}, 1, 0.5F},
  };
  auto& scaler = Object::Create("Scaler").AddComponent<CanvasScaler>();
  scaler.SetReferenceResolution({540, 960});
  for (const auto& c : cases) {
    // Match 0 takes the width ratio and 1 the height ratio; between them the ratios blend as
    // powers. For 270x1920 they are 0.5 and 2, so halfway gives 1, where a plain average would
    // give 1.25.
    scaler.SetMatchWidthOrHeight(c.match);
    EXPECT_FLOAT_EQ(scaler.FactorFor(c.screen), c.factor) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  scaler.SetScaleMode(CanvasScaleMode::ConstantPixelSize);
  scaler.SetConstantScaleFactor(3);
  EXPECT_FLOAT_EQ(scaler.FactorFor({100, 100}), 3);
  EXPECT_THROW(scaler.SetConstantScaleFactor(0), ArgumentError);
}

TEST_F(CanvasScalerTest, RootCanvasCoversTheScreenInCanvasUnits) {
  Canvas& canvas = MakeCanvas();
  auto& scaler = canvas.GetObject().AddComponent<CanvasScaler>();
  scaler.SetReferenceResolution({1080, 1920});
  // Both ratios are 0.5 here, so the default match doesn't affect the result. The rect is the
  // screen divided by the factor: 540 / 0.5 = 1080.
  UiScreen::Set({540, 960}, 2);

  RectTransform& rect = canvas.GetRectTransform();
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5F);
  EXPECT_FLOAT_EQ(canvas.PixelScale(), 1) << "half a screen pixel a unit, two drawable pixels a screen pixel";
  EXPECT_EQ(rect.Rect().Size(), Vector2(1080, 1920));
  // Corner 0 is the bottom left and corner 2 the top right.
  const auto corners = rect.WorldCorners();
  EXPECT_EQ(Vector2(corners[0]), Vector2(0, 0));
  EXPECT_EQ(Vector2(corners[2]), Vector2(540, 960)) << "world position is the screen pixel";

  UiScreen::Set({960, 540}, 1);
  EXPECT_EQ(Vector2(rect.WorldCorners()[2]), Vector2(960, 540)) << "follows the screen at once";

  RectTransform& nested = MakeRect("Nested", rect);
  Canvas& inner = nested.GetObject().AddComponent<Canvas>();
  EXPECT_FALSE(inner.IsRootCanvas());
  EXPECT_FLOAT_EQ(inner.ScaleFactor(), canvas.ScaleFactor());
  EXPECT_EQ(nested.Rect().Size(), Vector2(100, 100)) << "a nested canvas keeps its own layout";
}

}  // namespace
}  // namespace Engine::Testing
