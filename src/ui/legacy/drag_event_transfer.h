#pragma once

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"
#include "engine/ui/event_system_handlers.h"

namespace Engine {
class Object;
class ScrollRect;
}  // namespace Engine

namespace Tessary {

/// On a scroll view that scrolls in one axis inside a parent that scrolls in the other: the first clear movement of
/// each drag decides which of the two takes it. Along its own axis the own view scrolls; across it, the own view
/// lets go and the drag goes on to `dragTransferObject`.
///
/// The event system hands a drag to one component of an object, so put this before the scroll view on its object:
/// it passes the drag on to the view itself.
class DragEventTransfer : public Engine::ComponentOf<DragEventTransfer>,
                          public Engine::IInitializePotentialDragHandler,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
 public:
  enum class ScrollDir { None = 0, Horizontal = 1, Vertical = 2 };

  static void Describe(Engine::Fields<DragEventTransfer>& fields);

  /// The parent that takes the drags across the own axis.
  Engine::Handle<Engine::Object> dragTransferObject;
  Engine::Handle<Engine::ScrollRect> scrollRect;
  /// Who has the drag now; `None` until its first movement of more than 5 units.
  ScrollDir scrolldir = ScrollDir::None;
  ScrollDir parentScrollDir = ScrollDir::None;
  ScrollDir myScrollDir = ScrollDir::None;

  /// Lets the own view scroll along its axis, or not.
  void ActivateScroll(bool isActive);

  void OnInitializePotentialDrag(const Engine::PointerEventData& data) override;
  void OnBeginDrag(const Engine::PointerEventData& data) override;
  void OnDrag(const Engine::PointerEventData& data) override;
  void OnEndDrag(const Engine::PointerEventData& data) override;

 protected:
  void Start() override;

 private:
  void EnableAlong(ScrollDir direction, bool enabled);
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::DragEventTransfer::ScrollDir> {
  using E = Tessary::DragEventTransfer::ScrollDir;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::None, "None"}, {E::Horizontal, "Horizontal"}, {E::Vertical, "Vertical"}};
};
