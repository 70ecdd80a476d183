/*
 * Follows a pointer from its press until it leaves the button, and turns a steep enough path into
 * one swipe event. A press or drag start sets the starting point, OnDrag can only cancel, and
 * OnPointerExit measures the whole path and decides. Press, lift, enter and exit also go on to the
 * object's other components, while the drag events stop here.
 */
#include "ui/legacy/button_swipe.h"

#include <cmath>

#include "engine/core/screen.h"
#include "ui/legacy/drag_forwarding.h"

namespace Tessary {

void ButtonSwipe::Describe(Engine::Fields<ButtonSwipe>& fields) {
  fields.Field("OnSwipeUp", &ButtonSwipe::OnSwipeUp).Field("OnSwipeDown", &ButtonSwipe::OnSwipeDown);
}

void ButtonSwipe::Begin(Engine::Vector2 position) {
  startPos = position;
  isSwiping = true;
}

void ButtonSwipe::OnPointerDown(const Engine::PointerEventData& data) {
  Begin(data.Position);
  DragForwarding::Send<Engine::IPointerDownHandler>(&GetObject(), &Engine::IPointerDownHandler::OnPointerDown, data,
                                                    this);
}

void ButtonSwipe::OnPointerUp(const Engine::PointerEventData& data) {
  DragForwarding::Send<Engine::IPointerUpHandler>(&GetObject(), &Engine::IPointerUpHandler::OnPointerUp, data, this);
}

void ButtonSwipe::OnPointerEnter(const Engine::PointerEventData& data) {
  DragForwarding::Send<Engine::IPointerEnterHandler>(&GetObject(), &Engine::IPointerEnterHandler::OnPointerEnter, data,
                                                     this);
}

void ButtonSwipe::OnBeginDrag(const Engine::PointerEventData& data) { Begin(data.Position); }

void ButtonSwipe::OnEndDrag(const Engine::PointerEventData&) { isSwiping = false; }

// Once cancelled, only a new press or drag start revives the swipe. On a screen 1000 pixels wide,
// 120 across and 150 up cancels, since 150 < 180 and 120 > 100.
void ButtonSwipe::OnDrag(const Engine::PointerEventData& data) {
  if (!isSwiping) return;
  const float across = std::abs(data.Position.x - startPos.x);
  const float along = std::abs(data.Position.y - startPos.y);
  if (along < 1.5F * across && across > 0.1F * static_cast<float>(Engine::Screen::Width())) isSwiping = false;
}

void ButtonSwipe::OnPointerExit(const Engine::PointerEventData& data) {
  DragForwarding::Send<Engine::IPointerExitHandler>(&GetObject(), &Engine::IPointerExitHandler::OnPointerExit, data,
                                                    this);
  if (!isSwiping) return;
  // Cleared before an event is raised, so leaving the button again in the same drag raises nothing
  // more.
  isSwiping = false;
  if (!IsActiveAndEnabled()) return;
  const Engine::Vector2 moved = data.Position - startPos;
  // A zero vector cannot be normalized, as its length would be the divisor.
  if (moved == Engine::Vector2(0)) return;
  const Engine::Vector2 direction = glm::normalize(moved);
  // A move of (30, 60) becomes about (0.45, 0.89); 0.89 exceeds 1.5 * 0.45 = 0.67, so it counts as
  // a swipe up.
  if (std::abs(direction.y) <= 1.5F * std::abs(direction.x) || direction.y == 0) return;
  if (direction.y > 0) {
    OnSwipeUp.Invoke();
  } else {
    OnSwipeDown.Invoke();
  }
}

}  // namespace Tessary
