/*
 * Shares one drag between a scroll view and the object behind `dragTransferObject`. Start reads
 * the view's axis, OnBeginDrag tells both sides, and the first large enough movement in OnDrag
 * fixes the receiver in `scrolldir` until the drag ends. OnEndDrag again tells both, so that each
 * start is matched by an end.
 */
#include "ui/legacy/drag_event_transfer.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/controls/scroll_rect.h"
#include "platform/log.h"
#include "ui/legacy/drag_forwarding.h"

namespace Tessary {

using Engine::PointerEventData;

void DragEventTransfer::Describe(Engine::Fields<DragEventTransfer>& fields) {
  fields.Field("dragTransferObject", &DragEventTransfer::dragTransferObject)
      .Operation("ActivateScroll", &DragEventTransfer::ActivateScroll);
}

// The axis is read once, here, because ActivateScroll later switches that same flag off: a
// horizontal view read at such a moment would pass for a vertical one. With both axes on, the
// error is logged and horizontal wins; with neither, vertical does.
void DragEventTransfer::Start() {
  scrollRect = GetComponent<Engine::ScrollRect>();
  Engine::ScrollRect& view = scrollRect.Required();
  if (view.Horizontal() && view.Vertical()) Platform::Log::Error("Scroll rect must only be enabled in one axis only");
  if (view.Horizontal()) {
    myScrollDir = ScrollDir::Horizontal;
    parentScrollDir = ScrollDir::Vertical;
  } else {
    myScrollDir = ScrollDir::Vertical;
    parentScrollDir = ScrollDir::Horizontal;
  }
}

void DragEventTransfer::EnableAlong(ScrollDir direction, bool enabled) {
  Engine::ScrollRect* view = scrollRect.Get();
  if (!view) return;
  if (direction == ScrollDir::Horizontal) view->SetHorizontal(enabled);
  if (direction == ScrollDir::Vertical) view->SetVertical(enabled);
}

void DragEventTransfer::ActivateScroll(bool isActive) { EnableAlong(myScrollDir, isActive); }

// Passing `this` as the component to skip keeps Send from calling this handler again, which would
// recurse without end.
void DragEventTransfer::OnInitializePotentialDrag(const PointerEventData& data) {
  DragForwarding::Send<Engine::IInitializePotentialDragHandler>(
      &GetObject(), &Engine::IInitializePotentialDragHandler::OnInitializePotentialDrag, data, this);
}

void DragEventTransfer::OnBeginDrag(const PointerEventData& data) {
  // Nobody owns the drag yet, so both sides get the start and either can take over later without
  // having missed it.
  scrolldir = ScrollDir::None;
  DragForwarding::Send<Engine::IBeginDragHandler>(&GetObject(), &Engine::IBeginDragHandler::OnBeginDrag, data, this);
  DragForwarding::Send<Engine::IBeginDragHandler>(dragTransferObject.Get(), &Engine::IBeginDragHandler::OnBeginDrag,
                                                  data);
}

void DragEventTransfer::OnDrag(const PointerEventData& data) {
  // A delta of (4, 3) has length 5 and is still too short; (2, 6) is about 6.3 long and goes to a
  // vertical view. An exact diagonal such as (5, 5) is not the view's own, as both comparisons are
  // strict.
  if (scrolldir == ScrollDir::None && glm::length(data.Delta) > 5) {
    const float across = std::abs(data.Delta.x), along = std::abs(data.Delta.y);
    const bool mine = myScrollDir == ScrollDir::Horizontal ? across > along : along > across;
    if (mine) {
      scrolldir = myScrollDir;
      ActivateScroll(true);
    } else {
      scrolldir = parentScrollDir;
      // The axis stays off after this drag ends, until a drag along it or a call to ActivateScroll
      // turns it on again.
      ActivateScroll(false);
      if (Engine::ScrollRect* view = scrollRect.Get()) {
        view->StopMovement();
        // Ends the drag for the view at once, since the moves that follow go to the other object
        // only.
        view->OnEndDrag(data);
      }
    }
  }
  // While undecided, `scrolldir` is `None` and the moves go to the own view.
  if (scrolldir == parentScrollDir) {
    DragForwarding::Send<Engine::IDragHandler>(dragTransferObject.Get(), &Engine::IDragHandler::OnDrag, data);
  } else {
    DragForwarding::Send<Engine::IDragHandler>(&GetObject(), &Engine::IDragHandler::OnDrag, data, this);
  }
}

void DragEventTransfer::OnEndDrag(const PointerEventData& data) {
  scrolldir = ScrollDir::None;
  DragForwarding::Send<Engine::IEndDragHandler>(&GetObject(), &Engine::IEndDragHandler::OnEndDrag, data, this);
  DragForwarding::Send<Engine::IEndDragHandler>(dragTransferObject.Get(), &Engine::IEndDragHandler::OnEndDrag, data);
}

}  // namespace Tessary
