// The older widgets: the reward fill bar, the swipe button, the two drag passers, the flash and the reward box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalogue/legacy_elements.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/audio_manager.h"
#include "ui/legacy/button_swipe.h"
#include "ui/legacy/daily_reward_box.h"
#include "ui/legacy/drag_event_transfer.h"
#include "ui/legacy/drag_other_object.h"
#include "ui/legacy/flash_panel.h"
#include "ui/legacy/reward_box_slider.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

using Engine::Object;
using Engine::PointerEventData;
using Engine::Vector2;

/// Writes down the drags it is handed, and the object they were pressed on.
class DragLog : public Engine::ComponentOf<DragLog>,
                public Engine::IBeginDragHandler,
                public Engine::IDragHandler,
                public Engine::IEndDragHandler {
 public:
  // Handler names in order of arrival, so a test can compare the whole sequence and not just a
  // count.
  std::vector<std::string> seen;
  // Overwritten by each event, so after a drag it holds what the last event carried.
  Engine::Handle<Object> pressed;
  void OnBeginDrag(const PointerEventData& data) override { Note("begin", data); }
  void OnDrag(const PointerEventData& data) override { Note("drag", data); }
  void OnEndDrag(const PointerEventData& data) override { Note("end", data); }

 private:
  // All three handlers end here, so the order in `seen` is the order in which the calls came in.
  void Note(const char* what, const PointerEventData& data) {
    seen.emplace_back(what);
    pressed = data.Pressed;
  }
};

// Builds a pointer event that is already dragging. Without a delta it reports no movement since
// the last event, and it leaves the pressed object unset, so a handler that reads either must be
// given it by the test or by the widget in between.
PointerEventData At(Vector2 position, Vector2 delta = Vector2(0)) {
  return {.Position = position, .Delta = delta, .Dragging = true};
}

class RewardBoxSliderTest : public ScreenTest {
 protected:
  // The root stays switched off while its children and the slider are added, and comes on only
  // when the tree is complete. The audio manager is there first because the tests hear the ticks
  // through the log, which is emptied at the end so that set-up messages don't count.
  void SetUp() override {
    ScreenTest::SetUp();
    Object& managers = Object::Create("Managers");
    managers.AddComponent<AudioManager>().Init(managers);
    Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
    Object& root = Node("Slider", canvas);
    root.SetActive(false);
    Node("PercentText", root.GetTransform()).AddComponent<Engine::Text>();
    fill = &Node("BoxFill", root.GetTransform()).AddComponent<Engine::Image>();
    fill->SetKind(Engine::ImageType::Filled);
    slider = &root.AddComponent<RewardBoxSlider>();
    root.SetActive(true);
    logged.clear();
  }
  // Counts sounds by the end of the logged line, whatever text stands before the name. Each match
  // adds one, as the bool converts to 0 or 1.
  int Ticks() const {
    int ticks = 0;
    for (const std::string& line : logged) ticks += line.ends_with("QuestRewardTick");
    return ticks;
  }
  std::string Percent() const { return slider->PercentText->Content(); }

  RewardBoxSlider* slider = nullptr;
  Engine::Image* fill = nullptr;
};

TEST_F(RewardBoxSliderTest, FillShowsTheRoundedPercentAndTicksOnlyOnChange) {
  EXPECT_EQ(Percent(), "0%");
  slider->SetFill(0.456F, true);
  EXPECT_EQ(Percent(), "46%");
  EXPECT_FLOAT_EQ(fill->FillAmount(), 0.456F);
  EXPECT_FLOAT_EQ(slider->Pos(), 0.456F);
  // 0.459 rounds to 46% again, so the text doesn't change and no second tick sounds. The next call
  // does change the text, from 46% to 20%, but passes false and stays silent, which leaves the one
  // tick of the first call.
  slider->SetFill(0.459F, true);
  slider->SetFill(0.2F, false);
  EXPECT_EQ(Percent(), "20%");
  EXPECT_EQ(Ticks(), 1);
}

TEST_F(RewardBoxSliderTest, FillEasesOverThreeTenthsPlusSevenTenthsOfTheWay) {
  // The duration depends on the distance left, not on the target alone: from 0 to 1 it is 1 * 0.7
  // + 0.3 = 1 second, and from 0.5 to 1 it is 0.5 * 0.7 + 0.3 = 0.65 seconds.
  const std::pair<float, float> fills[] = {{0, 1}, {0.5F, 1}};
  for (auto [from, to] : fills) {
    slider->SetFill(from, false);
    // With false as its second argument the call leaves the bar idle. The same call with true,
    // made once `posTo` is set, starts the fill. It returns false both times, so `Busy` is what
    // tells the two apart.
    EXPECT_FALSE(slider->InitFill(3, false, 1));
    EXPECT_FALSE(slider->Busy());
    slider->posTo = to;
    EXPECT_FALSE(slider->InitFill(3, true, 1));
    const float seconds = (to - from) * 0.7F + 0.3F;
    EXPECT_FLOAT_EQ(slider->duration, seconds);
    // Stops a sixteenth of a second before the end, where the bar must still be busy, and then
    // runs the rest. A sixteenth has an exact binary value, so the two amounts add up to the full
    // duration without a rounding gap.
    Advance(seconds - 1.0 / 16);
    EXPECT_TRUE(slider->Busy()) << from;
    EXPECT_GT(slider->Pos(), from + (to - from) * 0.5F) << "eases out";
    Advance(1.0 / 16);
    EXPECT_FALSE(slider->Busy()) << from;
    EXPECT_EQ(slider->Pos(), to);
  }
  // Counts over both passes. The calls to `SetFill` above pass false, so they add nothing here.
  EXPECT_GT(Ticks(), 10);
}

// A fill from 0.3 towards 1 is cut off by switching the object off. Switching it on again neither
// resumes the fill nor returns to 0.3: the bar starts over at 0, and the text with it.
TEST_F(RewardBoxSliderTest, DisablingStopsAFillAndEnablingEmptiesTheBar) {
  slider->SetFill(0.3F, false);
  slider->posTo = 1;
  slider->StartFill();
  slider->GetObject().SetActive(false);
  EXPECT_FALSE(slider->Busy());
  slider->GetObject().SetActive(true);
  EXPECT_EQ(slider->Pos(), 0);
  EXPECT_EQ(Percent(), "0%");
}

class ButtonSwipeTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    swipe = &Node("Button", MakeScaledCanvas().GetRectTransform()).AddComponent<ButtonSwipe>();
    // Both listeners write to one list, so a swipe that raised both events, or one of them twice,
    // would fail the comparison too.
    swipe->OnSwipeUp.AddListener([this] { raised.emplace_back("up"); });
    swipe->OnSwipeDown.AddListener([this] { raised.emplace_back("down"); });
  }
  ButtonSwipe* swipe = nullptr;
  std::vector<std::string> raised;
};

TEST_F(ButtonSwipeTest, LeavingTheButtonRaisesTheVerticalDirection) {
  struct Case {
    Vector2 via, leave;
    std::vector<std::string> raised;
  };
  // From (270, 480); the screen is 540 wide, so a flat drag of more than 54 pixels sideways gives the swipe up.
  const Case cases[] = {{{275, 540}, {280, 600}, {"up"}}, {{265, 430}, {260, 380}, {"down"}},
                        {{300, 520}, {300, 520}, {}},     {{270, 480}, {270, 480}, {}},
                        {{340, 490}, {280, 600}, {}},     {{310, 500}, {280, 600}, {"up"}}};
  // In the fifth case the drag passes (340, 490), 70 pixels sideways and only 10 up, so the swipe
  // is given up for good and leaving at (280, 600) raises nothing. The sixth goes 40 sideways,
  // within the 54, and the same exit still counts as up.
  for (const Case& c : cases) {
    // One button and one list serve all cases, so what the previous case raised has to go first.
    raised.clear();
    swipe->OnPointerDown(At({270, 480}));
    swipe->OnBeginDrag(At({270, 480}));
    swipe->OnDrag(At(c.via));
    // The direction is raised by leaving the button. Neither the begin nor the drag before it
    // raises anything by itself.
    swipe->OnPointerExit(At(c.leave));
    EXPECT_EQ(raised, c.raised) << c.via.x << "," << c.via.y << " to " << c.leave.x << "," << c.leave.y;
  }
}

// Two ways to lose a swipe before the exit: the finger lifts, or the component is disabled
// halfway. Both exits lie 220 pixels above the start, far enough to count as up if the swipe were
// still alive.
TEST_F(ButtonSwipeTest, EndedOrDisabledSwipeRaisesNothing) {
  swipe->OnBeginDrag(At({270, 480}));
  swipe->OnEndDrag(At({270, 700}));
  swipe->OnPointerExit(At({270, 700}));
  swipe->OnBeginDrag(At({270, 480}));
  swipe->SetEnabled(false);
  // A direct call reaches the handler even though the component is disabled, so the widget itself
  // has to ignore it.
  swipe->OnPointerExit(At({270, 700}));
  EXPECT_TRUE(raised.empty());
}

class DragTransferTest : public ScreenTest {
 protected:
  // The list lies inside the page and carries the transfer, the scroll view and a log of its own;
  // the page carries the other log. Setting `dragTransferObject` to the page makes it the parent
  // that may take a drag over.
  void SetUp() override {
    ScreenTest::SetUp();
    Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
    parent = &Node("Page", canvas).AddComponent<DragLog>();
    Object& list = Node("List", parent->GetTransform());
    transfer = &list.AddComponent<DragEventTransfer>();
    view = &list.AddComponent<Engine::ScrollRect>();
    view->SetContent(&MakeRect("Content", list.GetTransform(), {100, 400}));
    own = &list.AddComponent<DragLog>();
    transfer->dragTransferObject = &parent->GetObject();
  }
  DragLog* parent = nullptr;
  DragLog* own = nullptr;
  DragEventTransfer* transfer = nullptr;
  Engine::ScrollRect* view = nullptr;
};

TEST_F(DragTransferTest, FirstClearMovementDecidesWhoTakesTheDrag) {
  using Dir = DragEventTransfer::ScrollDir;
  // The axis has to be settled before the first frame, because by the end of that frame the
  // transfer has taken its own direction from the view and given the parent the other one.
  view->SetHorizontal(false);
  Frame();
  EXPECT_EQ(transfer->myScrollDir, Dir::Vertical);
  EXPECT_EQ(transfer->parentScrollDir, Dir::Horizontal);

  // Across the own axis: the parent takes it and the own view lets go.
  transfer->OnBeginDrag(At({200, 400}));
  transfer->OnDrag(At({203, 401}, {3, 1}));
  EXPECT_EQ(transfer->scrolldir, Dir::None) << "five units or less decide nothing";
  transfer->OnDrag(At({213, 402}, {10, 1}));
  // This step goes mostly upwards, 28 against 7, yet the direction stays horizontal: once decided,
  // it holds until the drag ends.
  transfer->OnDrag(At({220, 430}, {7, 28}));
  EXPECT_EQ(transfer->scrolldir, Dir::Horizontal);
  EXPECT_FALSE(view->Vertical());
  EXPECT_FALSE(view->IsDragging());
  transfer->OnEndDrag(At({220, 430}));
  // Three drags go in and two reach the parent, while the begin and the end are both passed on.
  EXPECT_EQ(parent->seen, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
  EXPECT_EQ(transfer->scrolldir, Dir::None);

  // Along it: the own view scrolls again and the parent sees only the begin and the end.
  parent->seen.clear();
  transfer->OnBeginDrag(At({200, 400}));
  transfer->OnDrag(At({201, 420}, {1, 20}));
  // The mirror of the case above: a sideways step of 39 after a vertical decision doesn't hand the
  // drag to the parent.
  transfer->OnDrag(At({240, 421}, {39, 1}));
  transfer->OnEndDrag(At({240, 421}));
  EXPECT_TRUE(view->Vertical());
  EXPECT_EQ(parent->seen, (std::vector<std::string>{"begin", "end"}));
  EXPECT_EQ(own->seen.size(), 7U) << "the view's object sees every drag of both";
}

// Nothing switches an axis off here, so the view scrolls both ways. The transfer logs the message
// and settles on horizontal, and so `ActivateScroll(false)` switches off that axis and leaves the
// vertical one as it was.
TEST_F(DragTransferTest, ScrollViewInBothAxesIsReported) {
  Frame();
  EXPECT_NE(std::find(logged.begin(), logged.end(), "Scroll rect must only be enabled in one axis only"), logged.end());
  EXPECT_EQ(transfer->myScrollDir, DragEventTransfer::ScrollDir::Horizontal);
  transfer->ActivateScroll(false);
  EXPECT_FALSE(view->Horizontal());
  EXPECT_TRUE(view->Vertical());
}

// The target is a sibling of the handle, not its parent, so the drags can reach it only through
// the passer.
TEST_F(ScreenTest, DragOtherObjectPassesEveryDragFromItsDummy) {
  Engine::Transform& canvas = MakeScaledCanvas().GetRectTransform();
  auto& target = Node("Target", canvas).AddComponent<DragLog>();
  auto& passer = Node("Handle", canvas).AddComponent<DragOtherObject>();
  passer.dragTransferObject = &target.GetObject();
  // An assertion that ends the test, because the lines below dereference the dummy.
  ASSERT_TRUE(passer.Dummy);
  EXPECT_EQ(passer.Dummy->Name(), "Dummy");
  EXPECT_FALSE(passer.Dummy->ActiveInHierarchy());

  passer.OnBeginDrag(At({10, 10}));
  passer.OnDrag(At({20, 10}, {10, 0}));
  passer.OnEndDrag(At({20, 10}));
  EXPECT_EQ(target.seen, (std::vector<std::string>{"begin", "drag", "end"}));
  // The events made by `At` name no pressed object. The passer fills in its dummy, so the target
  // sees that and not the handle.
  EXPECT_EQ(target.pressed.Get(), passer.Dummy.Get());
}

TEST_F(ScreenTest, FlashPanelHidesAfterItsTime) {
  auto& flash = Node("Flash", MakeScaledCanvas().GetRectTransform()).AddComponent<FlashPanel>();
  flash.Show(0.5F);
  Advance(0.25);
  EXPECT_TRUE(flash.GetObject().ActiveInHierarchy());
  EXPECT_FALSE(flash.hiding);
  Advance(0.25);
  // Without an animator there is no clip to end it, so it goes at once.
  EXPECT_FALSE(flash.GetObject().ActiveInHierarchy());
  EXPECT_TRUE(flash.hiding);

  // A timed hide leaves `hiding` set. Showing the panel again has to clear the flag and restart
  // the timer, or the new showing would begin with the state of the last one.
  flash.Show(1);
  EXPECT_EQ(flash.timer, 0);
  EXPECT_FALSE(flash.hiding);
  flash.Hide(true);
  EXPECT_FALSE(flash.GetObject().ActiveInHierarchy());
  EXPECT_FALSE(flash.hiding) << "hiding at once leaves the flag";
}

TEST_F(ScreenTest, RewardBoxHandsOnItsProxyByRewardKind) {
  Object& box = Object::Create("DailyRewardBox");
  box.GetTransform().SetEulerAngles({0, 30, 0});
  Object& plonket = Object::Create("PlonketProxy", &box.GetTransform());
  plonket.GetTransform().SetPosition({1, 2, 3});
  plonket.GetTransform().SetLocalScale({2, 2, 2});
  plonket.GetTransform().SetEulerAngles({0, 50, 0});
  Object& colors = Object::Create("Colors", &box.GetTransform());
  colors.GetTransform().SetPosition({4, 5, 6});
  Object::Create("Palette", &box.GetTransform());
  // The component is added last, because it looks after children that must exist by then: both
  // proxies are switched off as soon as it is there.
  auto& reward = box.AddComponent<DailyRewardBox>();
  EXPECT_FALSE(plonket.ActiveSelf());
  EXPECT_FALSE(colors.ActiveSelf());

  Object& rock = Object::Create("Rock");
  reward.AnimatePlonket(rock.GetTransform());
  EXPECT_EQ(rock.GetTransform().LocalScale(), Engine::Vector3(2));
  // Compared with a tolerance, since a world position set under a turned parent goes through the
  // parent's rotation and back, which rounds.
  EXPECT_NEAR(rock.GetTransform().Position().z, 3, 1e-4);
  // The proxy faces 50 degrees in the world under a box turned by 30, and the rock gets the
  // difference, 20: the turn within the box, not the one in the world.
  EXPECT_NEAR(rock.GetTransform().EulerAngles().y, 20, 1e-3);

  Object& other = Object::Create("Other");
  // Changes the kind of reward, after which the same call that placed the rock leaves `other` at
  // the origin.
  reward.SetToBackground(CreateElementBackground());
  reward.AnimatePlonket(other.GetTransform());
  EXPECT_EQ(other.GetTransform().Position(), Engine::Vector3(0)) << "a background moves nothing";
  reward.OpenBox();  // no animator: nothing to fire

  reward.SetIsActive(false);
  EXPECT_FALSE(reward.IsActive());
  EXPECT_FALSE(reward.AddOnsVisible());
  reward.SetIsActive(true);
  EXPECT_TRUE(reward.AddOnsVisible()) << "the palette shows with the box";
  EXPECT_FALSE(reward.waitingClick());
}

}  // namespace
}  // namespace Tessary::Testing
