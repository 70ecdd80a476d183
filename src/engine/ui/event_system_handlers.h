#pragma once

#include "engine/core/math.h"
#include "engine/scene/handle.h"

namespace Engine {

class Object;

/// One finger's (or the mouse's) part in the UI, as handlers see it. Positions are screen pixels, origin
/// bottom-left.
struct PointerEventData {
  /// The finger's index; 0 is the mouse.
  int Finger = 0;
  Vector2 Position{0};
  /// Movement since the previous event of this finger.
  Vector2 Delta{0};
  Vector2 PressPosition{0};
  /// Wheel notches, y away from the user; scroll events only.
  Vector2 ScrollDelta{0};
  /// The topmost object under the finger now.
  Handle<Object> Hovered;
  /// The object whose handler took the press; empty once a drag elsewhere took over.
  Handle<Object> Pressed;
  /// The object whose handler takes the drag.
  Handle<Object> Dragged;
  bool Dragging = false;
  /// A lift over the pressed object still clicks.
  bool EligibleForClick = false;
};

// Components take pointer events by implementing these. The event system hands each event to the first enabled
// component, from the topmost object under the finger up the tree, that implements the interface.

class IPointerEnterHandler {
 public:
  virtual void OnPointerEnter(const PointerEventData& data) = 0;

 protected:
  ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
 public:
  virtual void OnPointerExit(const PointerEventData& data) = 0;

 protected:
  ~IPointerExitHandler() = default;
};

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEventData& data) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

/// Goes to the handler that took the press, wherever the finger is lifted, or when a drag takes it over.
class IPointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEventData& data) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

/// A press and a lift over the same click handler, with no drag between.
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEventData& data) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

/// On the drag handler at the press, before it is known whether a drag follows.
class IInitializePotentialDragHandler {
 public:
  virtual void OnInitializePotentialDrag(const PointerEventData& data) = 0;

 protected:
  ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEventData& data) = 0;

 protected:
  ~IBeginDragHandler() = default;
};

/// The drag handler is the one that implements this; begin and end go to the same component.
class IDragHandler {
 public:
  virtual void OnDrag(const PointerEventData& data) = 0;

 protected:
  ~IDragHandler() = default;
};

class IEndDragHandler {
 public:
  virtual void OnEndDrag(const PointerEventData& data) = 0;

 protected:
  ~IEndDragHandler() = default;
};

class IScrollHandler {
 public:
  virtual void OnScroll(const PointerEventData& data) = 0;

 protected:
  ~IScrollHandler() = default;
};

}  // namespace Engine
