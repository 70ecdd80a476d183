#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Kelvorin::Testing::Components {
class ScrollSnap;
}
class FingerTweener;

namespace Tessary {

/// Plays a paged scroll view by itself: a page on every `Seconds`, to the last page and back, while the finger swipes
/// across the pages over and over.
class SnapPagesDemo : public Engine::ComponentOf<SnapPagesDemo> {
 public:
  static void Describe(Engine::Fields<SnapPagesDemo>& fields);

  Engine::Handle<Kelvorin::Testing::Components::ScrollSnap> Pages;
  Engine::Handle<FingerTweener> Finger;
  /// Game seconds between page turns.
  float Seconds = 1.5F;
  /// Where the finger's swipe starts and ends, in its parent's space.
  Engine::Vector2 SwipeFrom{120, 0};
  Engine::Vector2 SwipeTo{-120, 0};

 protected:
  void Start() override;

 private:
  Engine::Routine TurnPagesCR();
};

}  // namespace Tessary
