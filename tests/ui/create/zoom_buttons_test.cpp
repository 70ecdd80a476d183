/*
 * Checks which of the header's two zoom buttons is shown for each show type, and that both raise
 * the same zoom event. The type is written to the fixture's settings object before the header's
 * buttons come up, and visibility is read after a frame has run. The game mode and the number
 * panel's next button feed into the same decision.
 */
#include "ui/create/zoom_buttons.h"

#include <gtest/gtest.h>

#include "data/settings/game_settings.h"
#include "foundation/hooks/device_services.h"
#include "ui/create/create_area_fixture.h"
#include "ui/create/indexed_coloring_create_panel.h"

namespace Tessary::Testing {
namespace {

/// The show type comes from the settings' own field inside the editor, which the tests stand in.
class ZoomButtonsTest : public CreateAreaTest {
 protected:
  void SetUp() override {
    CreateAreaTest::SetUp();
    settings = std::make_shared<GameSettings>();
    GameSettings::SetCurrent(settings);
    Kelvorin::EditorMode::SetInsideEditor(true);
  }
  void TearDown() override {
    Kelvorin::EditorMode::SetInsideEditor(false);
    GameSettings::SetCurrent(nullptr);
    // OnZoom is static and outlives the test, while a listener here captures a local counter by
    // reference. Left registered, it would write to a dead variable at the next zoom.
    ZoomInButton::OnZoom.RemoveAllListeners();
    CreateAreaTest::TearDown();
  }

  ZoomInButton& ZoomIn() const { return *GameUtils::DeepChild<ZoomInButton>(header->GetObject(), "ZoomInButton"); }
  ResetZoomButton& Reset() const {
    return *GameUtils::DeepChild<ResetZoomButton>(header->GetObject(), "ResetZoomButton");
  }

  std::shared_ptr<GameSettings> settings;
};

TEST_F(ZoomButtonsTest, ShowTypeDecidesWhichButtonShowsWhileTheRockIsAtRest) {
  struct Case {
    ResetZoomShowType type;
    bool zoomIn;
    bool reset;
  };
  // At rest one button of the pair is shown in each row; Always is the type that swaps them.
  const Case cases[] = {{ResetZoomShowType::Disabled, true, false},
                        {ResetZoomShowType::OnlyOnZoomed, true, false},
                        {ResetZoomShowType::Always, false, true}};
  for (const Case& each : cases) {
    // The type is set before the header is copied, so that the new buttons pick it up when they
    // start. A fresh copy for each type keeps one case from leaning on the state of the last.
    settings->CreateAreaUI.ResetZoomShow = each.type;
    Engine::Object& copy = Engine::Object::Instantiate(header->GetObject(), &area->GetTransform());
    copy.SetActive(true);
    Frame();
    Frame();
    auto* zoomIn = GameUtils::DeepChild<ZoomInButton>(copy, "ZoomInButton");
    auto* reset = GameUtils::DeepChild<ResetZoomButton>(copy, "ResetZoomButton");
    EXPECT_EQ(zoomIn->Show, each.type);
    EXPECT_EQ(zoomIn->IsShown(), each.zoomIn) << Engine::EnumName(each.type);
    EXPECT_EQ(reset->IsShown(), each.reset) << Engine::EnumName(each.type);
    Engine::Object::Destroy(copy);
    Frame();
  }
}

TEST_F(ZoomButtonsTest, OnlyOnZoomedHidesZoomInOnceTheFinishedNumberPanelShowsItsNext) {
  settings->CreateAreaUI.ResetZoomShow = ResetZoomShowType::OnlyOnZoomed;
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  header->Show(true);
  Frame();
  ASSERT_TRUE(ZoomIn().IsShown());
  area->IndexedColoringCreatePanel->ShowNextButton(true);
  Frame();
  EXPECT_FALSE(ZoomIn().IsShown());
  // The next button is still showing here; the mode alone changes, and that is enough to bring the
  // zoom button back on the next frame.
  TessaryManager::SetGameMode(GameMode::FreePaint);
  Frame();
  EXPECT_TRUE(ZoomIn().IsShown()) << "free paint does not wait for the number panel";
}

TEST_F(ZoomButtonsTest, BothButtonsAnnounceAZoomAlsoWithoutARock) {
  header->Show(true);
  Frame();
  int zooms = 0;
  ZoomInButton::OnZoom.AddListener([&zooms] { ++zooms; });
  ZoomIn().ZoomIn();
  // The reset button has no event of its own in this test: it raises ZoomInButton::OnZoom, so one
  // call to each button makes two.
  Reset().ResetZoom();
  EXPECT_EQ(zooms, 2);
}

}  // namespace
}  // namespace Tessary::Testing
