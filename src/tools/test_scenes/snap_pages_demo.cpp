/*
 * Starts the finger's swipe, if there is a finger, and turns a page after each wait, reversing at
 * both ends.
 */
#include "tools/test_scenes/snap_pages_demo.h"

#include "ads/cross_promotion/finger_tweener.h"
#include "ads/cross_promotion/scroll_snap.h"

namespace Tessary {

void SnapPagesDemo::Describe(Engine::Fields<SnapPagesDemo>& fields) {
  fields.Field("Pages", &SnapPagesDemo::Pages)
      .Field("Finger", &SnapPagesDemo::Finger)
      .Field("Seconds", &SnapPagesDemo::Seconds)
      .Field("SwipeFrom", &SnapPagesDemo::SwipeFrom)
      .Field("SwipeTo", &SnapPagesDemo::SwipeTo);
}

void SnapPagesDemo::Start() {
  if (FingerTweener* finger = Finger.Get()) finger->Swipe(SwipeFrom, SwipeTo, true);
  StartRoutine(TurnPagesCR());
}

Engine::Routine SnapPagesDemo::TurnPagesCR() {
  int direction = 1;
  while (true) {
    co_await Engine::WaitForSeconds{Seconds};
    Kelvorin::Testing::Components::ScrollSnap& pages = *Pages;
    const int current = pages.CurrentScreen();
    // The next index is checked before turning: on page 2 of three, 2 + 1 reaches the count, so
    // the direction becomes -1 and page 1 follows.
    if (current + direction < 0 || current + direction >= pages.ScreenCount()) direction = -direction;
    pages.ChangeScreen(direction);
  }
}

}  // namespace Tessary
