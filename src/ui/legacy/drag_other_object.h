#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/event_system_handlers.h"

namespace Engine {
class Object;
}

namespace Tessary {

/// Passes every drag on to `dragTransferObject`, whose handlers see the inactive child "Dummy" as the pressed
/// object, so that none of them takes the drag for a press of its own.
class DragOtherObject : public Engine::ComponentOf<DragOtherObject>,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
 public:
  static void Describe(Engine::Fields<DragOtherObject>& fields);

  Engine::Handle<Engine::Object> dragTransferObject;
  /// Made when the component is created.
  Engine::Handle<Engine::Object> Dummy;

  void OnBeginDrag(const Engine::PointerEventData& data) override;
  void OnDrag(const Engine::PointerEventData& data) override;
  void OnEndDrag(const Engine::PointerEventData& data) override;

 protected:
  void Awake() override;

 private:
  Engine::PointerEventData FromDummy(const Engine::PointerEventData& data) const;
};

}  // namespace Tessary
