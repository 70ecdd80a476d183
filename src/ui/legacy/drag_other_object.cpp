/*
 * Relays the three drag events from this object to the handlers of another one. Each event is
 * copied and its pressed object replaced by the placeholder made in Awake, so that must have run
 * before the first drag. With no target set, or an inactive one, Send drops the event.
 */
#include "ui/legacy/drag_other_object.h"

#include "engine/scene/object.h"
#include "ui/legacy/drag_forwarding.h"

namespace Tessary {

using Engine::PointerEventData;

void DragOtherObject::Describe(Engine::Fields<DragOtherObject>& fields) {
  fields.Field("dragTransferObject", &DragOtherObject::dragTransferObject);
}

void DragOtherObject::Awake() {
  Engine::Object& dummy = Engine::Object::Create("Dummy", &GetTransform());
  dummy.SetActive(false);
  Dummy = dummy;
}

// Works on a copy, because the caller's event is const and other receivers may still read its real
// pressed object.
PointerEventData DragOtherObject::FromDummy(const PointerEventData& data) const {
  PointerEventData passed = data;
  passed.Pressed = Dummy;
  return passed;
}

void DragOtherObject::OnBeginDrag(const PointerEventData& data) {
  DragForwarding::Send<Engine::IBeginDragHandler>(dragTransferObject.Get(), &Engine::IBeginDragHandler::OnBeginDrag,
                                                  FromDummy(data));
}

void DragOtherObject::OnDrag(const PointerEventData& data) {
  DragForwarding::Send<Engine::IDragHandler>(dragTransferObject.Get(), &Engine::IDragHandler::OnDrag, FromDummy(data));
}

void DragOtherObject::OnEndDrag(const PointerEventData& data) {
  DragForwarding::Send<Engine::IEndDragHandler>(dragTransferObject.Get(), &Engine::IEndDragHandler::OnEndDrag,
                                                FromDummy(data));
}

}  // namespace Tessary
