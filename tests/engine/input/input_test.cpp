/*
 * Drives the static Input class with simulated fingers or hand-made platform events, then checks
 * the finger list, the gesture and the events raised. Input is queued first and Frame then runs
 * one update, so several events fed before one Frame belong to the same frame. The fixture writes
 * finger event names to a log in the order they arrive, which lets tests compare whole sequences.
 * Because Input and Screen are shared by the whole process, SetUp puts both into a known state
 * before a test begins.
 */
#include "engine/input/input.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/screen.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the listeners are added, because Reset drops them. TapAndHoldExcludeEachOther
    // calls SetUp again for each case and would otherwise log every name twice.
    Input::Reset();
    Screen::SetGameSize(540, 960);
    Screen::SetDrawableSize(540, 960);
    // Writing out the first std::pair fixes the element type for the braced entries after it. The
    // listeners capture this, so they must not outlive the fixture; the Reset in TearDown removes
    // them.
    for (auto [event, name] : {std::pair{&Input::FingerDown, "down"},
                               {&Input::FingerUp, "up"},
                               {&Input::FingerTap, "tap"},
                               {&Input::FingerHoldBegin, "holdBegin"},
                               {&Input::FingerHold, "hold"},
                               {&Input::FingerHoldEnd, "holdEnd"}})
      event->AddListener([this, name = std::string(name)](const Finger&) { log.push_back(name); });
  }
  void TearDown() override { Input::Reset(); }

  static void Frame(float seconds = 0.1F) { Input::Update(seconds); }
  /// A platform event at game pixel (x, y) while drawable and game screen are the same size.
  static Platform::Event At(Platform::EventKind kind, int pointer, float x, float y) {
    Platform::Event event{.Kind = kind, .Pointer = pointer};
    // Drawable y runs down from the top while game y runs up from the bottom: game (10, 20) is
    // drawable (10, 940).
    event.DrawablePosition = {x, 960 - y};
    event.Position = event.DrawablePosition;
    // Moves and wheel turns therefore count as pressed too, yet MouseIsOneFingerOnlyWhilePressed
    // expects no finger from a move without a PointerDown before it.
    event.Pressed = kind != Platform::EventKind::PointerUp;
    return event;
  }

  std::vector<std::string> log;
};

TEST_F(InputTest, TapAndHoldExcludeEachOther) {
  struct Case {
    const char* name;
    int framesDown;  // of 0.1 s each before the lift
    float travel;
    float holdSeconds;
    std::vector<std::string> expected;
  };
  // Age is 0 on the frame a finger goes down, so with 0.1 s frames a 0.45 s hold begins on the
  // sixth frame, at 0.5 s, and a 0.15 s hold on the third, at 0.2 s. Moving 40 pixels rules out
  // both tap and hold, however long the finger stays.
  const Case cases[] = {
      {"quick and still", 2, 0, 0.45F, {"down", "up", "tap"}},
      {"quick but moved", 2, 40, 0.45F, {"down", "up"}},
      {"long and still", 7, 0, 0.45F, {"down", "holdBegin", "hold", "hold", "up", "holdEnd"}},
      {"long but moved first", 7, 40, 0.45F, {"down", "up"}},
      {"short hold", 3, 0, 0.15F, {"down", "holdBegin", "hold", "up", "holdEnd"}},
  };
  for (const Case& test : cases) {
    Input::Reset();
    log.clear();
    SetUp();
    Input::SetHoldSeconds(test.holdSeconds);
    // Every lift here is soon enough to tap: only holding or moving keeps it from being one.
    Input::SetTapSeconds(1);
    const int finger = Input::AddSimulatedFinger({100, 100});
    // Moved before the first Frame, so the travel is already there when the finger is first
    // updated.
    Input::MoveSimulatedFinger(finger, {100 + test.travel, 100});
    for (int i = 0; i < test.framesDown; ++i) Frame();
    Input::RemoveSimulatedFinger(finger);
    Frame();
    EXPECT_EQ(log, test.expected) << test.name;
  }
}

TEST_F(InputTest, LiftedFingerIsListedForItsFrameOnly) {
  // Press, move and lift all arrive before one update. None may be lost: the finger must show
  // Down, Up and Tap together.
  Input::Feed(At(Platform::EventKind::PointerDown, 0, 10, 20));
  Input::Feed(At(Platform::EventKind::PointerMove, 0, 14, 23));
  Input::Feed(At(Platform::EventKind::PointerUp, 0, 14, 23));
  Frame();
  const auto listed = Input::Fingers();
  ASSERT_EQ(listed.size(), 1U);
  const Finger& mouse = *listed[0];
  EXPECT_TRUE(mouse.Down && mouse.Up && mouse.Tap);
  EXPECT_EQ(mouse.StartScreenPosition, Vector2(10, 20));
  EXPECT_EQ(mouse.ScreenPosition, Vector2(14, 23));
  // The move from (10, 20) to (14, 23) is (4, 3), of length 5.
  EXPECT_FLOAT_EQ(mouse.TotalMovement, 5);
  // A finger lifted in this frame is still in Fingers but no longer in FingersDown.
  EXPECT_THAT(Input::FingersDown(), IsEmpty());
  EXPECT_THAT(log, ElementsAre("down", "up", "tap"));
  Frame();
  EXPECT_THAT(Input::Fingers(), IsEmpty());
}

TEST_F(InputTest, MouseIsOneFingerOnlyWhilePressed) {
  Input::Feed(At(Platform::EventKind::PointerMove, 0, 30, 40));
  Frame();
  EXPECT_THAT(Input::Fingers(), IsEmpty());
  EXPECT_EQ(Input::MousePosition(), Vector2(30, 40));
  Input::Feed(At(Platform::EventKind::PointerDown, 0, 30, 40));
  // Pointer 1 gets no further events, yet it must still count as down in the next frame.
  Input::Feed(At(Platform::EventKind::PointerDown, 1, 200, 40));
  Frame();
  Input::Feed(At(Platform::EventKind::PointerMove, 0, 50, 40));
  Frame();
  const Finger* mouse = Input::FindFinger(0);
  ASSERT_NE(mouse, nullptr);
  // Covers the last frame only, from x = 30 to 50. Age is 0.1 after two frames because the first
  // one counts as 0.
  EXPECT_EQ(mouse->ScreenDelta(), Vector2(20, 0));
  EXPECT_FLOAT_EQ(mouse->Age, 0.1F);
  EXPECT_EQ(Input::FingersDown().size(), 2U);
}

TEST_F(InputTest, TwoFingersPinchTwistAndDragAboutTheirCentre) {
  const int a = Input::AddSimulatedFinger({100, 100}), b = Input::AddSimulatedFinger({200, 100});
  // Gives both fingers a frame at their starting places, so that the next one has earlier
  // positions to compare with.
  Frame();
  // Spread to twice the distance, turned a quarter counter-clockwise, and the centre moved by (10, 5).
  Input::MoveSimulatedFinger(a, {160, 5});
  // Distance goes from 100 to 200, the line from a to b turns from (1, 0) to (0, 1), and the
  // centre goes from (150, 100) to (160, 105).
  Input::MoveSimulatedFinger(b, {160, 205});
  Frame();
  const Gesture& gesture = Input::Gesture();
  EXPECT_EQ(gesture.FingerCount, 2);
  EXPECT_FLOAT_EQ(gesture.Pinch, 2);
  EXPECT_NEAR(gesture.Twist, 90, 1e-3);
  EXPECT_EQ(gesture.Delta, Vector2(10, 5));
  EXPECT_EQ(gesture.Center, Vector2(160, 105));
}

TEST_F(InputTest, FingersThatStartOnTheUiStayOutOfTheGesture) {
  Input::SetOverUiTest([](Vector2 screen) { return screen.y > 800; });
  const int onUi = Input::AddSimulatedFinger({100, 900});
  Input::AddSimulatedFinger({100, 100});
  Frame();
  // Leaves the UI area, which begins above y = 800. StartedOverUi must keep its value while
  // IsOverUi follows the finger. Only the other finger counts for the gesture, and as it rests the
  // delta is zero.
  Input::MoveSimulatedFinger(onUi, {300, 500});
  Frame();
  EXPECT_TRUE(Input::FindFinger(onUi)->StartedOverUi);
  EXPECT_FALSE(Input::FindFinger(onUi)->IsOverUi());
  EXPECT_EQ(Input::Gesture().FingerCount, 1);
  EXPECT_EQ(Input::Gesture().Delta, Vector2(0));
}

TEST_F(InputTest, WheelPinchesAboutThePointerOverTheViewAndScrollsOverTheUi) {
  Input::SetOverUiTest([](Vector2 screen) { return screen.y > 800; });
  Platform::Event wheel = At(Platform::EventKind::Wheel, 0, 120, 300);
  wheel.Wheel = {0, 2};
  Input::Feed(wheel);
  Frame();
  // Two wheel steps multiply: 1.1 * 1.1 = 1.21.
  EXPECT_FLOAT_EQ(Input::Gesture().Pinch, 1.1F * 1.1F);
  EXPECT_EQ(Input::Gesture().Center, Vector2(120, 300));
  EXPECT_EQ(Input::WheelScroll(), Vector2(0));
  EXPECT_THAT(Input::Fingers(), IsEmpty());
  EXPECT_TRUE(Input::WheelPinching());

  // No new wheel event, so the pinch must fall back to 1 instead of carrying over.
  Frame();
  EXPECT_FLOAT_EQ(Input::Gesture().Pinch, 1);
  EXPECT_FALSE(Input::WheelPinching());

  wheel = At(Platform::EventKind::Wheel, 0, 120, 900);
  wheel.Wheel = {0, -1};
  Input::Feed(wheel);
  Frame();
  EXPECT_FLOAT_EQ(Input::Gesture().Pinch, 1);
  EXPECT_EQ(Input::WheelScroll(), Vector2(0, -1));
  EXPECT_EQ(Input::WheelPosition(), Vector2(120, 900));
  EXPECT_FALSE(Input::WheelPinching()) << "over the UI the wheel scrolls";
}

TEST_F(InputTest, GestureEventsCarryThePinchAndTheDragOnlyWhenThereIsOne) {
  std::vector<std::string> raised;
  // Formatting with {} prints the shortest text that gives the same float back, so a factor that
  // is slightly off would not read as 2.
  Input::Pinched.AddListener([&](float factor) { raised.push_back(fmt::format("pinch {}", factor)); });
  Input::Dragged.AddListener([&](Vector2 delta) { raised.push_back(fmt::format("drag {} {}", delta.x, delta.y)); });
  Input::MultiDragged.AddListener(
      [&](Vector2 delta) { raised.push_back(fmt::format("multi {} {}", delta.x, delta.y)); });
  const int a = Input::AddSimulatedFinger({100, 100});
  Frame();
  Input::MoveSimulatedFinger(a, {110, 100});
  Frame();
  EXPECT_THAT(raised, ElementsAre("drag 10 0"));

  raised.clear();
  // The second finger shifts the centre from (110, 100) to (160, 100). That jump is no drag, so
  // the frame in which a finger joins must raise nothing.
  const int b = Input::AddSimulatedFinger({210, 100});
  Frame();
  EXPECT_THAT(raised, IsEmpty());
  // Apart by 50 each way and both 20 up: the centre moves 20, the spread doubles.
  Input::MoveSimulatedFinger(a, {60, 120});
  Input::MoveSimulatedFinger(b, {260, 120});
  Frame();
  EXPECT_THAT(raised, ElementsAre("pinch 2", "drag 0 20", "multi 0 20"));

  raised.clear();
  Frame();
  EXPECT_THAT(raised, IsEmpty());
  // Reset forgets these listeners too.
  Input::Reset();
  const int c = Input::AddSimulatedFinger({100, 100});
  Frame();
  Input::MoveSimulatedFinger(c, {100, 150});
  Frame();
  EXPECT_THAT(raised, IsEmpty());
}

TEST_F(InputTest, PositionsMapFromTheLargerDrawableToTheGameScreen) {
  // 1080 x 2400 fits the 540 x 960 screen at twice the size, centred with 240 pixels above and below.
  Screen::SetDrawableSize(1080, 2400);
  // The picture is 1080 x 1920, so it spans y = 240 to 2160 in the drawable. Its bottom edge 2160
  // becomes game y 0, and 1200 becomes (2160 - 1200) / 2 = 480.
  const std::pair<Vector2, Vector2> drawableToGame[] = {
      {{0, 2160}, {0, 0}}, {{1080, 240}, {540, 960}}, {{540, 1200}, {270, 480}}};
  for (auto [drawable, game] : drawableToGame) {
    // Only DrawablePosition is filled in, so the game position has to be worked out from that.
    Platform::Event event{.Kind = Platform::EventKind::PointerDown, .Pointer = 1};
    event.DrawablePosition = {drawable.x, drawable.y};
    Input::Feed(event);
    Frame();
    EXPECT_EQ(Input::FindFinger(1)->ScreenPosition, game) << drawable.x << "," << drawable.y;
  }
  // Replaces the default mapping entirely, flip included: the event below sits at drawable (100,
  // 100) and must come out as (50, 50).
  Input::SetScreenMapping([](Vector2 drawable) { return drawable * 0.5F; });
  Input::Feed(At(Platform::EventKind::PointerMove, 1, 100, 960 - 100));
  Frame();
  EXPECT_EQ(Input::FindFinger(1)->ScreenPosition, Vector2(50, 50));
}

}  // namespace
}  // namespace Engine::Testing
