/*
 * Tests the two components that move a panel's edges to make room for the screen's safe area and
 * for an ad banner. Each test sets the safe area or the banner, builds panels with the fixture's
 * helper and runs a frame, since the first adjustment waits for it. Insets arrive in pixels and
 * the offsets are in canvas units, so expected values go through the canvas scaler's factor. The
 * bottom resizer adds to the vertical offsets and the top resizer subtracts from them.
 */
#include "ui/layout/safe_area_resizers.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/rect_transform.h"
#include "support/fake_ad_network.h"
#include "ui/screen_fixture.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

using Engine::RectTransform;
using Engine::Vector2;

/// A 1125x2436 screen under a canvas of reference 540x960 matched to the width: 0.48 canvas units a pixel. The
/// panel's authored offsets are (10, 20) and (-10, -30).
class SafeAreaTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetScreen(1125, 2436);
    canvas = &MakeScaledCanvas().GetRectTransform();
    PlonketUI::canvas = canvas;
    ads = std::make_unique<FakeAds>();
  }

  // The anchors stretch the panel over its parent, so the offsets are distances from the parent's
  // edges: 20 up from the bottom and 30 down from the top. The flags can be set after the
  // component is added because nothing moves until a frame runs.
  template <class Resizer>
  Resizer& Panel(bool top, bool bottom, bool ignoreBanner = false, RectTransform* parent = nullptr) {
    RectTransform& rect = MakeRect("Panel", parent ? *parent : *canvas);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-10, -30});
    auto& resizer = rect.GetObject().AddComponent<Resizer>();
    resizer.resizeTop = top;
    resizer.resizeBottom = bottom;
    resizer.ignoreBanner = ignoreBanner;
    return resizer;
  }

  static RectTransform& RectOf(const Engine::Component& component) {
    return static_cast<RectTransform&>(component.GetTransform());
  }

  void TearDown() override {
    // The fake ad network is released before the base fixture takes down the screen it was created
    // on.
    ads.reset();
    ScreenTest::TearDown();
  }

  RectTransform* canvas = nullptr;
  /// The banner's height and edge come from the ad manager.
  std::unique_ptr<FakeAds> ads;
};

constexpr float kUnit = 540.0F / 1125;

TEST_F(SafeAreaTest, BottomResizerRaisesTheChosenEdgesByInsetAndBanner) {
  struct Case {
    const char* name;
    bool debug;
    int banner;
    BannerPosition position;
    bool ignoreBanner, top, bottom;
    Vector2 offsetMin, offsetMax;
  };
  // In canvas units these are 102 * 0.48 = 48.96 and 150 * 0.48 = 72, so the row with a bottom
  // banner expects 20 + 48.96 + 72 = 140.96. With both edges chosen the panel slides up whole
  // instead of shrinking, and a banner at the top adds nothing here.
  const float inset = 102 * kUnit, banner = 150 * kUnit;
  const Case cases[] = {
      {"safe area, bottom edge", false, 0, BannerPosition::Bottom, false, false, true, {10, 20 + inset}, {-10, -30}},
      {"notch preview", true, 0, BannerPosition::Bottom, false, false, true, {10, 20 + inset}, {-10, -30}},
      {"both edges", false, 0, BannerPosition::Bottom, false, true, true, {10, 20 + inset}, {-10, -30 + inset}},
      {"bottom banner", false, 150, BannerPosition::Bottom, false, false, true, {10, 20 + inset + banner}, {-10, -30}},
      {"banner ignored", false, 150, BannerPosition::Bottom, true, false, true, {10, 20 + inset}, {-10, -30}},
      {"top banner", false, 150, BannerPosition::Top, false, false, true, {10, 20 + inset}, {-10, -30}},
  };
  for (const Case& each : cases) {
    // The preview rows set no safe area; the DEBUG flag makes the resizer use the same inset by
    // itself.
    if (!each.debug) Engine::SafeArea::Set({0, 102, 1125, 2202});
    // The flag is static. The last row has it off, so the following tests start without the
    // preview.
    ResizeBySafeAreaBottom::DEBUG = each.debug;
    ads->ShowBanner(each.banner, each.position);
    auto& resizer = Panel<ResizeBySafeAreaBottom>(each.top, each.bottom, each.ignoreBanner);
    Frame();
    EXPECT_NEAR(RectOf(resizer).OffsetMin().y, each.offsetMin.y, 1e-3) << each.name;
    EXPECT_NEAR(RectOf(resizer).OffsetMax().y, each.offsetMax.y, 1e-3) << each.name;
    EXPECT_FLOAT_EQ(RectOf(resizer).OffsetMin().x, each.offsetMin.x) << each.name;
    Engine::Object::Destroy(resizer.GetObject());
    Engine::SafeArea::Reset();
  }
}

TEST_F(SafeAreaTest, TopResizerLowersTheChosenEdgesByInsetAndBanner) {
  struct Case {
    const char* name;
    bool debug;
    int banner;
    bool top, bottom;
    float offsetMinY, offsetMaxY;
  };
  // The safe area set below ends at 2304 of 2436 pixels, which leaves 132 at the top, or 63.36
  // units; the banner takes 43.2. With both, each chosen edge goes down by 106.56.
  const float inset = 132 * kUnit, banner = 90 * kUnit;
  const Case cases[] = {
      {"safe area, top edge", false, 0, true, false, 20, -30 - inset},
      {"notch preview", true, 0, true, false, 20, -30 - inset},
      {"both edges and a banner", false, 90, true, true, 20 - inset - banner, -30 - inset - banner},
  };
  for (const Case& each : cases) {
    if (!each.debug) Engine::SafeArea::Set({0, 0, 1125, 2304});
    ResizeBySafeAreaTop::DEBUG = each.debug;
    ads->ShowBanner(each.banner, BannerPosition::Top);
    auto& resizer = Panel<ResizeBySafeAreaTop>(each.top, each.bottom);
    Frame();
    EXPECT_NEAR(RectOf(resizer).OffsetMin().y, each.offsetMinY, 1e-3) << each.name;
    EXPECT_NEAR(RectOf(resizer).OffsetMax().y, each.offsetMaxY, 1e-3) << each.name;
    Engine::Object::Destroy(resizer.GetObject());
    Engine::SafeArea::Reset();
  }
}

TEST_F(SafeAreaTest, NothingMovesBeforeTheFirstFrameAndFixingAgainChangesNothing) {
  Engine::SafeArea::Set({0, 102, 1125, 2202});
  auto& bottom = Panel<ResizeBySafeAreaBottom>(true, true);
  auto& top = Panel<ResizeBySafeAreaTop>(true, true);
  // Neither switching the component off and on nor calling Fix may move a panel before its first
  // frame.
  bottom.SetEnabled(false);
  bottom.SetEnabled(true);
  bottom.Fix();
  top.Fix();
  EXPECT_EQ(RectOf(bottom).OffsetMin(), Vector2(10, 20));
  EXPECT_EQ(RectOf(top).OffsetMax(), Vector2(-10, -30));
  Frame();
  const Vector2 bottomOnce = RectOf(bottom).OffsetMin(), topOnce = RectOf(top).OffsetMax();
  EXPECT_GT(bottomOnce.y, 20);
  EXPECT_LT(topOnce.y, -30);
  // From here on the adjustment is in place, and repeating it must not add the inset a second
  // time.
  bottom.Fix();
  top.Fix();
  top.SetEnabled(false);
  top.SetEnabled(true);
  EXPECT_EQ(RectOf(bottom).OffsetMin(), bottomOnce);
  EXPECT_EQ(RectOf(top).OffsetMax(), topOnce);
}

TEST_F(SafeAreaTest, ResizePanelsMakesRoomForABannerThatAppears) {
  auto& counted = Panel<ResizeBySafeAreaBottom>(false, true);
  auto& ignoring = Panel<ResizeBySafeAreaBottom>(false, true, true);
  Frame();
  EXPECT_FLOAT_EQ(RectOf(counted).OffsetMin().y, 20);
  ads->ShowBanner(150);
  // No frame is run after the banner appears: this call alone updates panels that have already
  // been adjusted. The counted one goes to 20 + 72 = 92, which is the authored offset plus the
  // banner.
  PlonketUI::ResizePanels();
  EXPECT_NEAR(RectOf(counted).OffsetMin().y, 20 + 150 * kUnit, 1e-3);
  EXPECT_FLOAT_EQ(RectOf(ignoring).OffsetMin().y, 20);
}

TEST_F(SafeAreaTest, HeightMatchingScalerConvertsByHeightAndScaledParentsCorrect) {
  // Matching by height changes the factor from 540 / 1125 to 960 / 2436, so 102 pixels become
  // about 40.2 units instead of 48.96.
  canvas->GetObject().GetComponent<Engine::CanvasScaler>()->SetMatchWidthOrHeight(1);
  Engine::SafeArea::Set({0, 102, 1125, 2202});
  RectTransform& scaled = MakeRect("Scaled", *canvas);
  scaled.SetLocalScale({2, 2, 1});
  auto& direct = Panel<ResizeBySafeAreaBottom>(false, true);
  auto& nested = Panel<ResizeBySafeAreaBottom>(false, true, false, &scaled);
  Frame();
  const float byHeight = 102 * 960.0F / 2436;
  EXPECT_NEAR(RectOf(direct).OffsetMin().y, 20 + byHeight, 1e-3);
  // The parent draws its children at twice their size, so half the offset, about 20.1 units,
  // covers the same pixels.
  EXPECT_NEAR(RectOf(nested).OffsetMin().y, 20 + byHeight / 2, 1e-3);
}

TEST_F(SafeAreaTest, NegativeInsetIsRefusedWithAWarning) {
  Engine::SafeArea::Set({0, -40, 1125, 2436});
  auto& resizer = Panel<ResizeBySafeAreaBottom>(false, true);
  Frame();
  EXPECT_EQ(RectOf(resizer).OffsetMin(), Vector2(10, 20));
  // Exactly one message: the refusal is reported once and the authored offsets stay.
  ASSERT_EQ(logged.size(), 1U);
  EXPECT_NE(logged[0].find("negative"), std::string::npos) << logged[0];
}

TEST_F(SafeAreaTest, WithoutACanvasScalerNothingMoves) {
  Engine::Object& plain = Engine::Object::Create("Plain", nullptr, true);
  Engine::SafeArea::Set({0, 102, 1125, 2202});
  // The panel hangs under an object with no scaler above it. PlonketUI::canvas does have one, but
  // the resizer does not fall back on it, and without a factor for pixels it leaves the panel as
  // authored.
  auto& resizer = Panel<ResizeBySafeAreaBottom>(false, true, false, &static_cast<RectTransform&>(plain.GetTransform()));
  Frame();
  EXPECT_EQ(RectOf(resizer).OffsetMin(), Vector2(10, 20));
}

}  // namespace
}  // namespace Tessary::Testing
