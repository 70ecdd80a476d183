/*
 * Checks how the page snapper lays out its pages, picks a page after a drag, an arrow press or a
 * direct call, and times its movement. SetUp builds the whole control and takes one step; a test
 * then records `origin` while page 0 is showing, acts, and lets Settle run the movement out.
 * Offset is measured from that origin, so a test that reads it has to set it first. Page changes
 * are collected in `heard`, which shows both which pages were announced and that no others were.
 */
#include "ads/cross_promotion/scroll_snap.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/controls_fixture.h"
#include "engine/ui/controls/toggle.h"

namespace Kelvorin::Testing::Components {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A 300-wide viewport with three 300-wide pages laid out 20 apart, so that page i shows with the content at -320 i,
/// arrow buttons and three pagination toggles.
struct ScrollSnapTest : Engine::Testing::ControlsTest {
  void SetUp() override {
    ControlsTest::SetUp();
    // The drag test runs SetUp again on the same object for each case, so toggles and changes from
    // the previous round would pile up without this.
    toggles.clear();
    heard.clear();
    Engine::Image& viewport = AddImage("Viewport", *canvas, {300, 300});
    // Ahead of the scroll rect, so that it hears the drags first.
    snap = &viewport.GetObject().AddComponent<ScrollSnap>();
    scroll = &viewport.GetObject().AddComponent<Engine::ScrollRect>();
    content = &MakeRect("Content", viewport.GetTransform());
    content->SetAnchors({0, 0}, {1, 1});
    // A pivot on the left edge keeps the content's position independent of its width, so showing
    // page i means moving it by -320 i.
    content->SetPivot({0, 0.5F});
    content->SetSizeDelta({0, 0});
    scroll->SetContent(content);
    scroll->SetVertical(false);
    for (int i = 0; i < 3; ++i) {
      Engine::RectTransform& page = MakeRect("Page", *content, {300, 300});
      page.GetObject().AddComponent<Engine::Image>();
      page.SetAnchors({0, 0.5F}, {0, 0.5F});
      page.SetPivot({0, 0.5F});
    }
    next = &AddImage("Next", *canvas, {40, 40}, {200, 0}).GetObject().AddComponent<Engine::Button>();
    previous = &AddImage("Previous", *canvas, {40, 40}, {-200, 0}).GetObject().AddComponent<Engine::Button>();
    Engine::RectTransform& dots = MakeRect("Dots", *canvas, {60, 20}, {0, -200});
    for (int i = 0; i < 3; ++i) toggles.push_back(&MakeRect("Dot", dots).GetObject().AddComponent<Engine::Toggle>());

    snap->NextButton = &next->GetObject();
    snap->PrevButton = &previous->GetObject();
    snap->Pagination = &dots.GetObject();
    snap->ItemSpacing = 20;
    snap->ShouldDistributePages = true;
    snap->OnChange.AddListener([this](int page) { heard.push_back(page); });
    // Pages, buttons, settings and the listener are all in place before this step, so the snap
    // finds everything it needs and any change announced on start would be heard.
    Step();
  }

  /// The content's place relative to page 0's.
  float Offset() const { return content->LocalPosition().x - origin; }
  void Settle() {
    for (int i = 0; i < 90; ++i) Step();
  }
  std::vector<bool> Dots() const {
    std::vector<bool> on;
    for (const Engine::Toggle* toggle : toggles) on.push_back(toggle->IsOn());
    return on;
  }

  ScrollSnap* snap = nullptr;
  Engine::ScrollRect* scroll = nullptr;
  Engine::RectTransform* content = nullptr;
  Engine::Button* next = nullptr;
  Engine::Button* previous = nullptr;
  std::vector<Engine::Toggle*> toggles;
  std::vector<int> heard;
  float origin = 0;
};

TEST_F(ScrollSnapTest, LaysOutThePagesAndShowsTheFirstQuietly) {
  ASSERT_TRUE(snap->IsInitialized());
  EXPECT_EQ(snap->ScreenCount(), 3);
  EXPECT_EQ(snap->CurrentScreen(), 0);
  // Page 2 starts after two pages and two gaps, 2 x (300 + 20) = 640; the content spans 3 x 300 +
  // 2 x 20 = 940.
  EXPECT_FLOAT_EQ(dynamic_cast<Engine::RectTransform&>(content->Child(2)).AnchoredPosition().x, 640);
  EXPECT_FLOAT_EQ(content->Rect().width, 940);
  EXPECT_THAT(Dots(), ElementsAre(true, false, false));
  EXPECT_THAT(heard, IsEmpty());

  origin = content->LocalPosition().x;
  // With false as the second argument the content still travels to the page, but listeners are not
  // told.
  snap->ChangeScreen(2, false);
  Settle();
  EXPECT_FLOAT_EQ(Offset(), -640);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(ScrollSnapTest, ADragEndsOnTheNearestPageAndAQuickOneTurnsAPage) {
  // Finger travel; the content lags the finger by the 10-pixel drag threshold.
  struct Case {
    const char* name;
    float distance;
    int frames;
    int page;
  };
  // Half a page is 160. A slow drag of 200 moves the content 190 and goes on to page 1, while one
  // of 130 moves it 120 and falls back. Done in 6 frames, the 130 is enough to turn the page, but
  // 90, a content travel of 80, is not.
  const Case cases[] = {
      {"slow, past halfway", -200, 40, 1},
      {"slow, short of halfway", -130, 40, 0},
      {"quick, short of halfway", -130, 6, 1},
      {"quick, under the threshold", -90, 6, 0},
  };
  for (const Case& test : cases) {
    // Each case starts from a new control on page 0. The framework's own TearDown then matches the
    // last SetUp.
    TearDown();
    SetUp();
    origin = content->LocalPosition().x;
    const int finger = Touch({0, 0});
    DragTo(finger, {0, 0}, {test.distance, 0}, test.frames);
    Lift(finger);
    Settle();
    EXPECT_EQ(snap->CurrentScreen(), test.page) << test.name;
    EXPECT_FLOAT_EQ(Offset(), -320.0F * static_cast<float>(test.page)) << test.name;
    if (test.page == 0) {
      EXPECT_THAT(heard, IsEmpty()) << test.name;
    } else {
      EXPECT_THAT(heard, ElementsAre(test.page)) << test.name;
    }
  }
}

TEST_F(ScrollSnapTest, ArrowsStopAtTheEndsAndRaiseChangesOnlyForNewPages) {
  origin = content->LocalPosition().x;
  next->Press();
  next->Press();
  // The presses come without waiting for the movement, so each counts from the page being headed
  // for: 1, then 2, and the third has nowhere to go and is not announced.
  next->Press();
  Settle();
  EXPECT_EQ(snap->CurrentScreen(), 2);
  EXPECT_THAT(heard, ElementsAre(1, 2));
  EXPECT_THAT(Dots(), ElementsAre(false, false, true));

  previous->Press();
  snap->ChangeScreen(-1);
  // The press went back to page 1 and the first call to page 0, so this one changes nothing and
  // adds no entry.
  snap->ChangeScreen(-1);
  Settle();
  EXPECT_EQ(snap->CurrentScreen(), 0);
  EXPECT_THAT(heard, ElementsAre(1, 2, 1, 0));

  snap->ChangeScreen(7, true);
  Settle();
  EXPECT_EQ(snap->CurrentScreen(), 2) << "a page past the last is the last";
  EXPECT_FLOAT_EQ(Offset(), -640);
}

TEST_F(ScrollSnapTest, TheSnapTakesLongerTheFartherItHasToGo) {
  origin = content->LocalPosition().x;
  struct Case {
    float from;
    float seconds;
  };
  // Half a page takes a third of a second, a whole page two thirds; halfway through its time the snap has covered
  // three quarters of the way.
  for (const Case test : {Case{-160, 1.0F / 3}, Case{0, 2.0F / 3}}) {
    // Undoes the previous round, which ended on page 1. The content is then placed by hand, so
    // that the snap starts from a chosen distance.
    snap->ChangeScreen(0, false);
    Settle();
    Engine::Vector3 place = content->LocalPosition();
    place.x = origin + test.from;
    content->SetLocalPosition(place);
    snap->NextScreen();
    Step();
    Step();
    // The content has not moved in these two steps, so the timing below counts from here.
    EXPECT_FLOAT_EQ(Offset(), test.from) << test.from;
    // Frames shorter than the loop's cap on a step.
    for (int i = 0; i < 4; ++i) Step(test.seconds / 8);
    // From -160 the content is at -280 by now, and from 0 it is at -240: the movement starts fast
    // and slows towards its end.
    EXPECT_NEAR(Offset(), test.from + (-320 - test.from) * 0.75F, 0.01F) << test.from;
    // Stops two milliseconds short of the full time, when the page must not have arrived yet; the
    // 0.01 step then carries it over the end.
    for (int i = 0; i < 4; ++i) Step((test.seconds / 2 - 0.002F) / 4);
    EXPECT_GT(Offset(), -320) << test.from;
    Step(0.01F);
    EXPECT_FLOAT_EQ(Offset(), -320) << test.from;
  }
}

TEST_F(ScrollSnapTest, HooksTheArrowsOnceAndUnhooksThemWhenDestroyed) {
  // SetUp has already initialised the snap. A second round must not add listeners again, or one
  // press would turn two pages.
  snap->Initialize();
  EXPECT_EQ(next->OnClick.ListenerCount(), 1);
  EXPECT_EQ(previous->OnClick.ListenerCount(), 1);

  Engine::Object::Destroy(*snap);
  // The buttons outlive the snap, so a listener left on them would call into a destroyed
  // component.
  Step();
  EXPECT_EQ(next->OnClick.ListenerCount(), 0);
  EXPECT_EQ(previous->OnClick.ListenerCount(), 0);
}

}  // namespace
}  // namespace Kelvorin::Testing::Components
