/*
 * Exercises the small scene behaviours one by one: clipboard presses, timed and lifecycle events,
 * pointer tracking, sprite animation, position copying, quitting and simulated touch. Most tests
 * create an object, set the component's fields, then call its pointer handlers or run frames of a
 * chosen length and count what was raised. A fake device and a notification hook stand between the
 * components and the platform and record what reaches them. Device, hooks and key input are
 * global, so the fixture installs them before each test and resets them after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/ui_components.h"
#include "foundation/behaviours/display_behaviours.h"
#include "foundation/behaviours/key_input.h"
#include "foundation/behaviours/lifecycle_events.h"
#include "foundation/behaviours/pointer_behaviours.h"
#include "foundation/behaviours/position_behaviours.h"
#include "foundation/behaviours/quit_on_escape.h"
#include "foundation/behaviours/try_simulate_touch.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/foundation_fixture.h"
#include "foundation/foundation_setup.h"
#include "foundation/hooks/app_hooks.h"
#include "foundation/hooks/device_services.h"
#include "foundation/legacy/game_utils_scene.h"

namespace Kelvorin {
namespace {

/// A desktop whose clipboard and quit the test sees.
struct FakeDevice : DeviceServices {
  std::vector<std::string> copied;
  int quits = 0;
  bool SetClipboardText(std::string_view text) override {
    copied.emplace_back(text);
    return true;
  }
  void Quit() override { ++quits; }
};

class BehavioursTest : public Testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    Engine::RegisterUiComponents(Engine::TypeRegistry::Instance());
    DeviceServices::Install(&device);
    // The hook captures the fixture, so TearDown has to reset it before the fixture is gone.
    AppHooks::Installed().ShowNotification = [this](std::string_view text) { toasts.emplace_back(text); };
  }
  void TearDown() override {
    DeviceServices::Install(nullptr);
    AppHooks::Reset();
    KeyInput::Reset();
    FoundationTest::TearDown();
  }
  static Engine::PointerEventData Finger(int index) { return {.Finger = index}; }

  FakeDevice device;
  std::vector<std::string> toasts;
};

// The press time of 0.25 seconds is four frames of 0.0625. The first press lasts two frames and
// its release cancels it, so the eight frames after it copy nothing. In the second press one of
// two fingers stays down for eleven frames in all, well past the limit, and still there is a
// single copy and a single notice. The copied text comes from the label below the object.
TEST_F(BehavioursTest, ClipboardCopiesOnceAfterALongEnoughPress) {
  auto& object = Engine::Object::Create("Code", nullptr, true);
  auto& label = Engine::Object::Create("Label", &object.GetTransform(), true).AddComponent<Engine::Text>();
  label.SetText("GIFT-42");
  auto& copy = object.AddComponent<CopyToClipboard>();
  copy.PressTime = 0.25F;

  copy.OnPointerDown(Finger(0));
  Frame(0.0625);
  Frame(0.0625);
  copy.OnPointerUp(Finger(0));
  for (int frame = 0; frame < 8; ++frame) Frame(0.0625);
  EXPECT_TRUE(device.copied.empty());

  copy.OnPointerDown(Finger(1));
  copy.OnPointerDown(Finger(2));
  Frame(0.0625);
  copy.OnPointerUp(Finger(1));  // one finger stays down
  for (int frame = 0; frame < 10; ++frame) Frame(0.0625);
  EXPECT_EQ(device.copied, std::vector<std::string>{"GIFT-42"});
  EXPECT_EQ(toasts, std::vector<std::string>{"Copied text to clipboard"});
}

TEST_F(BehavioursTest, TimedEventFiresEveryFrameOnceDue) {
  auto& timed = Engine::Object::Create("Timer").AddComponent<ComponentTimedEvent>();
  int fired = 0;
  timed.Triggered.AddListener([&] { ++fired; });
  timed.Delay = 0;
  // Switching off and on restarts the wait, so that it counts from here with the Delay just set.
  timed.SetEnabled(false);
  timed.SetEnabled(true);
  Frame();
  EXPECT_EQ(fired, 1);
  Frame();
  Frame();
  EXPECT_EQ(fired, 3);

  timed.Delay = 0.125F;
  timed.SetEnabled(false);
  timed.SetEnabled(true);
  fired = 0;
  Frame(0.0625);
  EXPECT_EQ(fired, 0);
  // The second frame reaches 0.125 seconds and fires, and the third fires again, which makes two.
  // The event goes on firing while the component stays enabled.
  Frame(0.0625);
  Frame(0.0625);
  EXPECT_EQ(fired, 2);
}

TEST_F(BehavioursTest, ComponentEventRaisesAtItsMoment) {
  using Moment = ComponentEvent::LifecycleType;
  std::vector<std::string> raised;
  for (const Moment moment : {Moment::FirstFrame, Moment::Disabled, Moment::Destroyed}) {
    auto& object = Engine::Object::Create("Watcher");
    // The object is inactive while the component is added, so that Target and the listener are in
    // place before its first lifecycle moment.
    object.SetActive(false);
    auto& watcher = object.AddComponent<ComponentEvent>();
    watcher.Target = moment;
    watcher.Triggered.AddListener([&raised, moment] { raised.push_back(Engine::EnumName(moment)); });
    // Each watcher goes through the whole life, from activation to destruction, yet adds one
    // entry: the moments it does not target raise nothing.
    object.SetActive(true);
    Frame();
    object.SetActive(false);
    Engine::Object::Destroy(object);
    Frame();
  }
  EXPECT_EQ(raised, (std::vector<std::string>{"FirstFrame", "Disabled", "Destroyed"}));
}

TEST_F(BehavioursTest, SerializedEventCallerIgnoresIndicesPastTheList) {
  auto& caller = Engine::Object::Create("Caller").AddComponent<SerializedEventCaller>();
  // Two events make 0 and 1 the valid indices; 2 is just past the end and -1 is before the start,
  // and both are ignored.
  caller.events.resize(2);
  int calls = 0;
  caller.events[1].AddListener([&] { ++calls; });
  caller.CallSerializedEvent(1);
  caller.CallSerializedEvent(2);
  caller.CallSerializedEvent(-1);
  EXPECT_EQ(calls, 1);
}

// An exit is reported to its listeners but does not release the finger; the up event does that. A
// drag off the object therefore still counts as a press until the finger lifts.
TEST_F(BehavioursTest, PointerLeavingWhilePressedStillCountsAsDown) {
  auto& notifier = Engine::Object::Create("Rock", nullptr, true).AddComponent<PointerUpDownNotifier>();
  std::vector<std::string> heard;
  notifier.PointerDown.AddListener([&](Engine::PointerEventData) { heard.push_back("down"); });
  notifier.PointerExit.AddListener([&](Engine::PointerEventData) { heard.push_back("exit"); });
  notifier.PointerUp.AddListener([&](Engine::PointerEventData) { heard.push_back("up"); });
  notifier.OnPointerDown(Finger(3));
  notifier.OnPointerExit(Finger(3));
  EXPECT_TRUE(notifier.IsAnyPointerDown());
  notifier.OnPointerUp(Finger(3));
  EXPECT_FALSE(notifier.IsAnyPointerDown());
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "exit", "up"}));
}

TEST_F(BehavioursTest, TriggeredPointerEventsReachTheHandlerUpTheTree) {
  auto& notifier = Engine::Object::Create("Button", nullptr, true).AddComponent<PointerUpDownNotifier>();
  auto& label = Engine::Object::Create("Label", &notifier.GetTransform(), true);
  int downs = 0, ups = 0;
  notifier.PointerDown.AddListener([&](Engine::PointerEventData) { ++downs; });
  notifier.PointerUp.AddListener([&](Engine::PointerEventData) { ++ups; });
  // The label has no handler of its own, so the events climb to the notifier on its parent. The
  // first call sends a down and an up, the second a down alone. That gives two downs and one up,
  // and leaves the pointer held.
  GameUtils::TriggerPointerEnterDownUpEvents(label);
  GameUtils::TriggerPointerDownEvent(label);
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(notifier.IsAnyPointerDown());
}

TEST_F(BehavioursTest, SpriteAnimationStepsOneFrameAtATimeAndRestarts) {
  auto& object = Engine::Object::Create("Spinner", nullptr, true);
  auto& image = object.AddComponent<Engine::Image>();
  // Kept inactive until the frames and the display are set, because the animation begins when the
  // object is activated.
  object.SetActive(false);
  auto& flipbook = object.AddComponent<SpriteAnimation>();
  flipbook.FrameDisplay = &image;
  // Two frames share 0.25 seconds, 0.125 each, so the picture changes on every second step of
  // 0.0625.
  flipbook.Duration = 0.25F;
  flipbook.Frames.resize(2);
  // The width of 7 tells the second sprite from the empty first one when the image is read back.
  flipbook.Frames[1].Rect = {0, 0, 7, 7};
  object.SetActive(true);
  EXPECT_EQ(flipbook.CurrentFrame(), 0);
  Frame(0.0625);
  EXPECT_EQ(flipbook.CurrentFrame(), 0);
  Frame(0.0625);
  EXPECT_EQ(flipbook.CurrentFrame(), 1);
  EXPECT_EQ(image.Sprite().Rect.width, 7);
  Frame(0.25);  // a long frame still advances only one
  EXPECT_EQ(flipbook.CurrentFrame(), 0);
  // One step of 0.0625 is half a frame's share, but the time left over from the long frame makes
  // it enough to move on.
  Frame(0.0625);
  EXPECT_EQ(flipbook.CurrentFrame(), 1);
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(flipbook.CurrentFrame(), 0);

  // A single frame has nothing to advance to and must stay at index 0.
  flipbook.Frames.resize(1);
  object.SetActive(false);
  object.SetActive(true);
  for (int frame = 0; frame < 5; ++frame) Frame(0.0625);
  EXPECT_EQ(flipbook.CurrentFrame(), 0);
}

TEST_F(BehavioursTest, PositionsFollowAfterTheUpdate) {
  auto& source = Engine::Object::Create("Source").GetTransform();
  source.SetPosition({1, 2, 3});
  auto& copy = Engine::Object::Create("Copy").AddComponent<CopyPosition>();
  copy.source = &source;
  // Y is left out of the copy, so the object keeps its own 9 there while X and Z follow the
  // source.
  copy.copyY = false;
  copy.GetTransform().SetPosition({9, 9, 9});
  auto& follow = Engine::Object::Create("Follow").AddComponent<PositionFollow>();
  // The follower has no target in this frame, which must be harmless.
  Frame();
  EXPECT_EQ(copy.GetTransform().Position(), Engine::Vector3(1, 9, 3));
  follow.SetTarget(&source);
  // The source moves before the frame, and both followers have the new position by the end of that
  // same frame.
  source.SetPosition({4, 5, 6});
  Frame();
  EXPECT_EQ(follow.GetTransform().Position(), Engine::Vector3(4, 5, 6));
  EXPECT_EQ(copy.GetTransform().Position(), Engine::Vector3(4, 9, 6));
}

TEST_F(BehavioursTest, EscapeQuitsOnce) {
  auto& quitter = Engine::Object::Create("Quit").AddComponent<QuitOnEscape>();
  Frame();
  EXPECT_EQ(device.quits, 0);
  // The key event is fed first and BeginFrame then makes it part of the coming frame, so both must
  // come before Frame for the component to see it.
  KeyInput::Feed({.Kind = Platform::EventKind::KeyDown, .Key = Platform::Key::Escape});
  KeyInput::BeginFrame();
  Frame();
  EXPECT_EQ(device.quits, 1);
  // The component disables itself after quitting, which keeps later frames from asking again.
  EXPECT_FALSE(quitter.Enabled());
}

TEST(FramerateDisplay, ShowsRateAndFrameTime) {
  // 1 / 0.016 is 62.5, shown as 62 and not 63.
  EXPECT_EQ(FramerateDisplay::Readout(0.016F), "62fps\n[16.0ms]");
  EXPECT_EQ(FramerateDisplay::Readout(0.05F), "20fps\n[50.0ms]");
}

// Two controls with scene listeners and one plain object, to show that a field of another type may
// be passed along with them.
class Panel : public Engine::ComponentOf<Panel> {
 public:
  Engine::Handle<Engine::Button> CloseButton;
  Engine::Handle<Engine::Toggle> SoundToggle;
  Engine::Handle<Engine::Object> Title;
};

TEST_F(BehavioursTest, ControlFieldsLoseTheirSceneListeners) {
  auto& panel = Engine::Object::Create("Panel", nullptr, true).AddComponent<Panel>();
  auto& button = Engine::Object::Create("Close", &panel.GetTransform(), true).AddComponent<Engine::Button>();
  auto& toggle = Engine::Object::Create("Sound", &panel.GetTransform(), true).AddComponent<Engine::Toggle>();
  // Entries in the persistent list stand for listeners wired in scene data. They are switched off
  // through their On flag and stay in the list.
  button.OnClick.Persistent().push_back({.Method = "Hit"});
  toggle.OnValueChanged.Persistent().push_back({.Method = "Hit"});
  panel.CloseButton = &button;
  panel.SoundToggle = &toggle;
  using Extended::Common::Utilities::LocateFieldObjects;
  // Title is empty here and is passed over, whereas an empty control field, as with SoundToggle
  // below, throws.
  LocateFieldObjects::DisablePersistentListenersOnFields(panel, &Panel::CloseButton, &Panel::SoundToggle,
                                                         &Panel::Title);
  EXPECT_FALSE(button.OnClick.Persistent()[0].On);
  EXPECT_FALSE(toggle.OnValueChanged.Persistent()[0].On);
  panel.SoundToggle = nullptr;
  EXPECT_THROW(LocateFieldObjects::DisablePersistentListenersOnFields(panel, &Panel::SoundToggle), Engine::NullError);
}

// The pointer moves by (20, 30) from (200, 500). The simulated finger starts with its y 96 less, a
// tenth of the screen height of 960, and moves the opposite way: x is 200 - 20 = 180 and y is 500
// - 96 - 30 = 374. Letting go lifts it.
TEST_F(BehavioursTest, SecondFingerMirrorsTheMouseWhilePinching) {
  Engine::Input::Reset();
  Engine::Screen::SetGameSize(540, 960);
  TrySimulateTouch::Perform(true, false, {200, 500});
  TrySimulateTouch::Perform(true, false, {220, 530});
  // Simulated touches show up in the list of fingers after an input update, so each check follows
  // one.
  Engine::Input::Update(1.0F / 60);
  ASSERT_EQ(Engine::Input::FingersDown().size(), 1U);
  EXPECT_EQ(Engine::Input::FingersDown()[0]->ScreenPosition, Engine::Vector2(180, 500 - 96 - 30));
  TrySimulateTouch::Perform(false, false, {220, 530});
  Engine::Input::Update(1.0F / 60);
  EXPECT_TRUE(Engine::Input::FingersDown().empty());
  // Both the simulation and the input keep static state, which would carry a half-finished gesture
  // into other tests.
  TrySimulateTouch::Reset();
  Engine::Input::Reset();
}

// Scene data refers to components by these names, so renaming one in the registry breaks the
// scenes that use it. Each must also have a Create function, without which it could be looked up
// but not built.
TEST(FoundationComponents, SceneDataFindsThemByName) {
  Engine::TypeRegistry registry;
  RegisterFoundationComponents(registry);
  for (const char* name :
       {"MainThreadDispatcher", "GameCoroutine", "UITweenAnimation", "FadeAnimation", "ScaleAnimation",
        "AnimationUtils", "PointerUpDownNotifier", "KelvorinEventTrigger", "CopyToClipboard", "QuitOnEscape",
        "SerializedEventCaller", "SpriteAnimation", "PositionFollow", "ComponentEvent", "ComponentTimedEvent",
        "CopyPosition", "FramerateDisplay"}) {
    const Engine::TypeInfo* type = registry.Find(name);
    // Must stop the test on a miss, since the next line reads through the pointer.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_TRUE(type->Create) << name;
  }
  EXPECT_NE(registry.Find("UITweenAnimation")->FindOperation("StartAnimationUI"), nullptr);
  EXPECT_NE(registry.Find("FadeAnimation")->FindField("Ease"), nullptr);
}

}  // namespace
}  // namespace Kelvorin
