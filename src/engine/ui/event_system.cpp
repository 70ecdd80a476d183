/*
 * Turns each frame's fingers, hovering mouse and wheel into handler calls. `Process` keeps one
 * record per finger from press to lift and runs it through `Press`, `Move` and `Release`; the
 * mouse with its button up has a separate record that only enters and exits. Targets are chosen by
 * raycasting and then searching up the tree, and are kept as handles because a handler may destroy
 * anything between two events. The records, raycaster and settings are static, so they outlive a
 * scene until `Reset`.
 */
#include "engine/ui/event_system.h"

#include <map>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

/// What the system remembers of one finger between frames.
struct Pointer {
  PointerEventData Data;
  Handle<Component> Entered;
  Handle<Component> Press;
  Handle<Component> Click;
  Handle<Component> Drag;
};

std::map<int, Pointer>& Pointers() {
  static std::map<int, Pointer> pointers;
  return pointers;
}

/// The mouse while its button is up: it only enters and exits.
Pointer& Hover() {
  static Pointer hover;
  return hover;
}

// Asked at each send rather than when the target is found, so a component disabled halfway through
// a press stops receiving events.
bool Accepts(const Component& component) {
  return component.IsActiveAndEnabled() && CanvasGroup::StateAt(component.GetObject()).Interactable;
}

/// Calls `method` of the component's `I`, when it has one and accepts events now.
template <class I, class Method>
void Send(const Handle<Component>& target, Method method, const PointerEventData& data) {
  // Resolved anew for every event: a target destroyed by an earlier handler is simply skipped.
  Component* component = target.Get();
  if (!component || !Accepts(*component)) return;
  // The cast can fail by design: a target found for one interface is also offered related events,
  // such as begin drag for a drag handler, which it need not implement.
  if (auto* handler = dynamic_cast<I*>(component)) Guarded([&] { (handler->*method)(data); });
}

void Enter(Pointer& pointer, Object* hovered) {
  pointer.Data.Hovered = hovered;
  Component* entered = hovered ? EventSystem::FindHandler<IPointerEnterHandler>(hovered) : nullptr;
  // Compares handlers, not hovered objects: moving between two children of one button sends
  // neither exit nor enter.
  if (entered == pointer.Entered.Get()) return;
  const Handle<Component> left = pointer.Entered;
  // Stored before either event goes out, and the enter below is sent through the handle, so an
  // exit handler that destroys the new target does no harm.
  pointer.Entered = entered;
  Send<IPointerExitHandler>(left, &IPointerExitHandler::OnPointerExit, pointer.Data);
  Send<IPointerEnterHandler>(pointer.Entered, &IPointerEnterHandler::OnPointerEnter, pointer.Data);
}

void Press(Pointer& pointer, const Finger& finger) {
  PointerEventData& data = pointer.Data;
  // Replacing the whole record also clears the delta and the drag and click flags of an earlier
  // press.
  data = {.Finger = finger.Index, .Position = finger.ScreenPosition, .PressPosition = finger.ScreenPosition};
  Object* hit = EventSystem::ObjectUnder(finger.ScreenPosition);
  Enter(pointer, hit);
  if (!hit) return;
  Component* down = EventSystem::FindHandler<IPointerDownHandler>(hit);
  pointer.Click = EventSystem::FindHandler<IPointerClickHandler>(hit);
  // A component that only handles clicks still counts as pressed, so it can receive the up event.
  pointer.Press = down ? down : pointer.Click.Get();
  pointer.Drag = EventSystem::FindHandler<IDragHandler>(hit);
  data.Pressed = pointer.Press ? &pointer.Press->GetObject() : nullptr;
  data.Dragged = pointer.Drag ? &pointer.Drag->GetObject() : nullptr;
  data.EligibleForClick = true;
  Send<IPointerDownHandler>(pointer.Press, &IPointerDownHandler::OnPointerDown, data);
  Send<IInitializePotentialDragHandler>(pointer.Drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag,
                                        data);
}

void Move(Pointer& pointer, const Finger& finger) {
  PointerEventData& data = pointer.Data;
  data.Delta = finger.ScreenPosition - data.Position;
  data.Position = finger.ScreenPosition;
  // A finger at rest is not raycast again, so an object appearing under it is entered only once
  // the finger moves.
  if (data.Delta != Vector2(0)) Enter(pointer, EventSystem::ObjectUnder(data.Position));

  // With a threshold of 10 and a density scale of 2, a drag needs 20 pixels: going from (100, 100)
  // to (112, 116) is exactly 20 and begins it.
  const float threshold = EventSystem::DragThreshold() * EventSystem::DensityScale();
  if (!data.Dragging && pointer.Drag && glm::distance(data.Position, data.PressPosition) >= threshold) {
    data.Dragging = true;
    data.EligibleForClick = false;
    Send<IBeginDragHandler>(pointer.Drag, &IBeginDragHandler::OnBeginDrag, data);
    // The drag takes the finger over: whatever was pressed is let go.
    if (pointer.Press.Get() != pointer.Drag.Get()) {
      // Skipped when one component handles both press and drag; it then gets its up event at the
      // lift.
      Send<IPointerUpHandler>(pointer.Press, &IPointerUpHandler::OnPointerUp, data);
      pointer.Press = nullptr;
      data.Pressed = nullptr;
    }
    // The frame that begins a drag sends no `OnDrag`; the first comes with the next movement.
    return;
  }
  if (data.Dragging && data.Delta != Vector2(0)) Send<IDragHandler>(pointer.Drag, &IDragHandler::OnDrag, data);
}

void Release(Pointer& pointer, const Finger& finger) {
  PointerEventData& data = pointer.Data;
  // The order at a lift is up, click, end drag, then enter or exit.
  Send<IPointerUpHandler>(pointer.Press, &IPointerUpHandler::OnPointerUp, data);
  Object* hit = EventSystem::ObjectUnder(finger.ScreenPosition);
  // The lift must find the same click handler, not the same object: pressing a button's label and
  // lifting over its icon clicks. A lift over nothing finds a null handler and cannot match.
  if (data.EligibleForClick && pointer.Click &&
      EventSystem::FindHandler<IPointerClickHandler>(hit) == pointer.Click.Get())
    Send<IPointerClickHandler>(pointer.Click, &IPointerClickHandler::OnPointerClick, data);
  if (data.Dragging) Send<IEndDragHandler>(pointer.Drag, &IEndDragHandler::OnEndDrag, data);
  data.Dragging = false;
  // A lifted finger is nowhere; the mouse stays where it is.
  Enter(pointer, finger.Index == 0 ? hit : nullptr);
}

}  // namespace

void EventSystem::Attach(Application& application) {
  InstallOverUiTest();
  application.AddPass(Application::Phase::BeforeUpdate, [] { Process(); });
}

void EventSystem::InstallOverUiTest() {
  Input::SetOverUiTest([](Vector2 screen) { return ObjectUnder(screen) != nullptr; });
}

std::vector<Object*> EventSystem::Raycast(Vector2 screen) {
  if (raycaster_) return raycaster_(screen);
  std::vector<Object*> objects;
  for (const GraphicHit& hit : RaycastGraphics(screen)) objects.push_back(&hit.Graphic->GetObject());
  return objects;
}

Object* EventSystem::ObjectUnder(Vector2 screen) {
  const auto hits = Raycast(screen);
  for (Object* hit : hits)
    if (hit && hit->ActiveInHierarchy()) return hit;
  return nullptr;
}

Component* EventSystem::FindHandler(Object* object, bool (*implements)(Component&)) {
  if (!object) return nullptr;
  for (Transform* node = &object->GetTransform(); node; node = node->Parent()) {
    // An inactive object ends the search instead of being stepped over. Interactability is not
    // considered here, so a blocked handler is still returned and keeps the event from reaching
    // its ancestors.
    if (!node->GetObject().ActiveInHierarchy()) return nullptr;
    for (Component* component : node->GetObject().GetComponents<Component>())
      if (component->Enabled() && implements(*component)) return component;
  }
  return nullptr;
}

void EventSystem::Process() {
  auto& pointers = Pointers();
  const auto fingers = Input::Fingers();
  // Pointers whose finger vanished without a lift are dropped quietly.
  std::erase_if(pointers, [&](const auto& entry) {
    return std::none_of(fingers.begin(), fingers.end(), [&](const Finger* f) { return f->Index == entry.first; });
  });
  for (const Finger* finger : fingers) {
    if (finger->Down) {
      Pointer& pointer = pointers[finger->Index];
      if (finger->Index == 0) {
        // The hovering mouse hands its entered target to the press.
        pointer.Entered = Hover().Entered;
        // Only one record holds the entered target at a time, so its exit is not sent twice.
        Hover().Entered = nullptr;
      }
      Press(pointer, *finger);
    }
    // Looked up without creating: a finger whose press was not seen has no record and is ignored.
    auto found = pointers.find(finger->Index);
    if (found == pointers.end()) continue;
    // A finger that goes down and up within one frame is pressed and released with no move
    // between.
    if (!finger->Down) Move(found->second, *finger);
    if (finger->Up) {
      Release(found->second, *finger);
      // Handed back before the record is erased, so hovering goes on without a second enter.
      if (finger->Index == 0) Hover().Entered = found->second.Entered;
      pointers.erase(found);
    }
  }
  // Unlike a held finger, the hovering mouse is raycast every frame, so it notices objects that
  // appear or move beneath it.
  if (Input::HasMouse() && !Input::FindFinger(0)) {
    Pointer& hover = Hover();
    hover.Data.Delta = Input::MousePosition() - hover.Data.Position;
    hover.Data.Position = Input::MousePosition();
    Enter(hover, ObjectUnder(hover.Data.Position));
  }
  if (Input::WheelScroll() != Vector2(0)) {
    // Scrolling uses a throwaway record and leaves presses and drags untouched.
    PointerEventData data{.Position = Input::WheelPosition(), .ScrollDelta = Input::WheelScroll()};
    data.Hovered = ObjectUnder(data.Position);
    Send<IScrollHandler>(FindHandler<IScrollHandler>(data.Hovered.Get()), &IScrollHandler::OnScroll, data);
  }
}

void EventSystem::Reset() {
  Pointers().clear();
  Hover() = {};
  raycaster_ = nullptr;
  dragThreshold_ = 10;
  densityScale_ = 1;
}

std::optional<Vector2> ScreenPointToLocal(const RectTransform& rect, Vector2 screen) {
  const Canvas* canvas = rect.GetObject().GetComponentInParent<Canvas>();
  // Without a canvas, screen pixels are taken as world x and y, with the ray starting at z = -1
  // and running along +z.
  const UiRay ray = canvas ? canvas->ScreenRay(screen) : UiRay{Vector3(screen, -1), Vector3(0, 0, 1)};
  const Vector3 normal = rect.Forward();
  const float facing = glm::dot(ray.Direction, normal);
  // A ray almost parallel to the plane would make the division below blow up.
  if (std::abs(facing) < 1e-6F) return std::nullopt;
  // For a rectangle at z = 5 facing +z and no canvas, this is (5 + 1) / 1 = 6, which puts the
  // point at z = 5.
  const float distance = glm::dot(rect.Position() - ray.Origin, normal) / facing;
  if (distance < 0) return std::nullopt;
  return Vector2(rect.InverseTransformPoint(ray.Origin + ray.Direction * distance));
}

}  // namespace Engine
