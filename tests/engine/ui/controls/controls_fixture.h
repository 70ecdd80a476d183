#pragma once

#include <string>

#include "engine/app/scene_step.h"
#include "engine/input/input.h"
#include "engine/routines/routine_runner.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/ui_fixture.h"

namespace Engine::Testing {

/// An overlay canvas over the 540 x 960 screen (canvas units are screen pixels, origin at the centre), simulated
/// fingers, and frames that run input, the event system, the passes and the layout in the loop's order.
class ControlsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Input::Reset();
    EventSystem::Reset();
    EventSystem::InstallOverUiTest();
    LayoutRebuilder::Reset();
    canvas = &MakeCanvas().GetRectTransform();
  }
  void TearDown() override {
    Input::Reset();
    EventSystem::Reset();
    LayoutRebuilder::Reset();
    UiTest::TearDown();
  }

  static void Step(double seconds = 1.0 / 60) {
    StepScene(
        seconds,
        [] {
          Input::Update(Time::UnscaledDeltaTime());
          EventSystem::Process();
        },
        NoStep{}, [] { LayoutRebuilder::RebuildDirty(); });
  }

  /// The screen point of a canvas position.
  static Vector2 OnScreen(Vector2 canvasPosition) { return canvasPosition + Vector2(270, 480); }

  static int Touch(Vector2 canvasPosition) {
    const int finger = Input::AddSimulatedFinger(OnScreen(canvasPosition));
    Step();
    return finger;
  }
  /// Moves the finger to `canvasPosition` in `frames` even steps, one a frame.
  static void DragTo(int finger, Vector2 from, Vector2 to, int frames = 6) {
    for (int i = 1; i <= frames; ++i) {
      Input::MoveSimulatedFinger(finger, OnScreen(Lerp(from, to, static_cast<float>(i) / frames)));
      Step();
    }
  }
  static void Lift(int finger) {
    Input::RemoveSimulatedFinger(finger);
    Step();
  }

  static Image& AddImage(const std::string& name, Transform& parent, Vector2 size, Vector2 position = {0, 0}) {
    return MakeRect(name, parent, size, position).GetObject().AddComponent<Image>();
  }

  struct ScrollView {
    ScrollRect* Scroll;
    RectTransform* Content;
  };
  /// A clipping 300 x 300 viewport at the canvas centre, scrolling one way, with its content at the start: the top
  /// of a vertical list, the left of a horizontal one.
  ScrollView MakeScrollView(bool vertical, Vector2 contentSize) const {
    Image& viewport = AddImage("Viewport", *canvas, {300, 300});
    viewport.GetObject().AddComponent<RectMask2D>();
    auto& scroll = viewport.GetObject().AddComponent<ScrollRect>();
    RectTransform& content = MakeRect("Content", viewport.GetTransform(), contentSize);
    const Vector2 start = vertical ? Vector2(0.5F, 1) : Vector2(0, 0.5F);
    content.SetAnchors(start, start);
    content.SetPivot(start);
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    scroll.SetHorizontal(!vertical);
    scroll.SetVertical(vertical);
    return {&scroll, &content};
  }

  RectTransform* canvas = nullptr;
};

}  // namespace Engine::Testing
