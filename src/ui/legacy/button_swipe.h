#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/event_system_handlers.h"

namespace Tessary {

/// Turns a vertical swipe across a button into `OnSwipeUp` or `OnSwipeDown`, raised when the finger leaves the
/// button. A mostly sideways drag of more than a tenth of the screen's width gives up the swipe.
///
/// The event system hands each pointer event to one component of an object, so put this first on the button's
/// object: it takes the press, hover and lift and passes them on to the button. A swipe is a drag, so it never
/// clicks.
class ButtonSwipe : public Engine::ComponentOf<ButtonSwipe>,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IPointerEnterHandler,
                    public Engine::IPointerExitHandler,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
 public:
  static void Describe(Engine::Fields<ButtonSwipe>& fields);

  Engine::SceneEvent<> OnSwipeUp;
  Engine::SceneEvent<> OnSwipeDown;

  bool isSwiping = false;
  /// Screen pixels where the swipe began.
  Engine::Vector2 startPos{0};

  void OnPointerDown(const Engine::PointerEventData& data) override;
  void OnPointerUp(const Engine::PointerEventData& data) override;
  void OnPointerEnter(const Engine::PointerEventData& data) override;
  void OnBeginDrag(const Engine::PointerEventData& data) override;
  void OnDrag(const Engine::PointerEventData& data) override;
  void OnEndDrag(const Engine::PointerEventData& data) override;
  void OnPointerExit(const Engine::PointerEventData& data) override;

 protected:
  void OnEnable() override { isSwiping = false; }
  void OnDisable() override { isSwiping = false; }

 private:
  void Begin(Engine::Vector2 position);
};

}  // namespace Tessary
