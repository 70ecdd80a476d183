/*
 * Presses, drags and lifts simulated fingers over buttons and checks which gestures end as a
 * click. A gesture takes at least two frames, as Touch runs one after the finger lands and Lift
 * one after it leaves. The buttons share one click counter, so the tests read how often a click
 * came, not from which button. The table tests zero the counter and build their objects anew for
 * each case, then destroy them and step a frame before the next.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>

#include "controls_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"

namespace Engine::Testing {
namespace {

struct EventSystemTest : ControlsTest {
  int clicks = 0;
  Button& MakeButton(Transform& parent, Vector2 position = {0, 0}) {
    auto& button = AddImage("Button", parent, {100, 60}, position).GetObject().AddComponent<Button>();
    button.OnClick.AddListener([this] { ++clicks; });
    return button;
  }
};

TEST_F(EventSystemTest, DragInsideAScrollViewCancelsTheClickAndATapClicks) {
  struct Case {
    const char* name;
    Vector2 moveBy;
    int clicks;
    bool scrolled;
  };
  // The sideways drag ends at x = 80, beyond the button's edge at 50, so it gives no click
  // although the list stays still.
  const Case cases[] = {
      {"tap", {0, 0}, 1, false},
      {"wiggle under the threshold", {0, 6}, 1, false},
      {"drag up", {0, 80}, 0, true},
      {"drag sideways in a vertical list", {80, 0}, 0, false},
  };
  for (const Case& test : cases) {
    clicks = 0;
    const ScrollView view = MakeScrollView(true, {300, 900});
    // The content is 900 tall with its top at the viewport's: its centre is 300 below the canvas centre.
    Button& button = MakeButton(*view.Content, {0, 350});
    // The button sits 350 above a centre that is itself at -300, so its middle is at y = 50, right
    // under the press.
    const Vector2 press{0, 50};
    const int finger = Touch(press);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed) << test.name;
    if (test.moveBy != Vector2(0)) DragTo(finger, press, press + test.moveBy);
    // A drag lets the button go; the finger still over it only highlights it.
    if (test.moveBy.y > 10) EXPECT_EQ(button.CurrentState(), Selectable::State::Highlighted) << test.name;
    Lift(finger);
    EXPECT_EQ(clicks, test.clicks) << test.name;
    // The margin of 1 lets tiny offsets pass as not scrolled.
    EXPECT_EQ(view.Content->AnchoredPosition().y > 1, test.scrolled) << test.name;
    Object::Destroy(view.Scroll->GetObject());
    Step();
  }
}

TEST_F(EventSystemTest, CoveredDisabledOrNonInteractableButtonsGetNoClick) {
  struct Case {
    const char* name;
    std::function<void(Button&)> change;
    int clicks;
  };
  const Case cases[] = {
      {"plain", [](Button&) {}, 1},
      {"covered", [this](Button&) { AddImage("Cover", *canvas, {200, 200}); }, 0},
      {"covered by a non-target", [this](Button&) { AddImage("Glass", *canvas, {200, 200}).SetRaycastTarget(false); },
       1},
      {"not interactable", [](Button& b) { b.SetInteractable(false); }, 0},
      {"group not interactable",
       [](Button& b) { b.GetTransform().Parent()->GetObject().AddComponent<CanvasGroup>().SetInteractable(false); }, 0},
      {"component disabled", [](Button& b) { b.SetEnabled(false); }, 0},
      {"object inactive", [](Button& b) { b.GetObject().SetActive(false); }, 0},
  };
  for (const Case& test : cases) {
    clicks = 0;
    RectTransform& panel = MakeRect("Panel", *canvas, {400, 400});
    Button& button = MakeButton(panel);
    // The change comes after the panel is built, so a cover becomes a later sibling and is drawn
    // above the button.
    test.change(button);
    Lift(Touch({0, 0}));
    EXPECT_EQ(clicks, test.clicks) << test.name;
    for (const auto& root : SceneManager::Active().Roots())
      if (root.get() != &canvas->GetObject()) Object::Destroy(*root);
    // The canvas object itself must survive, because the next case builds its panel under the
    // fixture's `canvas`.
    for (Transform* child : canvas->Children()) Object::Destroy(child->GetObject());
    Step();
  }
}

TEST_F(EventSystemTest, ButtonDestroyedWhilePressedGetsNothing) {
  Button& button = MakeButton(*canvas);
  const int finger = Touch({0, 0});
  Object::Destroy(button.GetObject());
  // This frame handles the release of a finger whose pressed object is already destroyed.
  Lift(finger);
  EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, LiftAwayFromThePressedButtonDoesNotClick) {
  MakeButton(*canvas, {0, 0});
  MakeButton(*canvas, {0, 200});
  const int finger = Touch({0, 0});
  // The finger is released in the middle of the second button, which was not the one pressed, so
  // neither may click.
  DragTo(finger, {0, 0}, {0, 200});
  Lift(finger);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace Engine::Testing
