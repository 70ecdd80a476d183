#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/event_system_handlers.h"

namespace Engine {

class Application;
class Component;
class RectTransform;

/// Hands the fingers of `Input` to the UI: enter and exit, down, up, click, drag and scroll.
///
/// Each event goes to the first component implementing its handler interface, from the topmost object under the
/// finger up the tree. Disabled components and inactive or destroyed objects are passed over; a handler under a
/// `CanvasGroup` that is not interactable takes the event and does nothing with it. Once a finger has moved
/// `DragThreshold() * DensityScale()` pixels from where it went down, the nearest drag handler takes it over: the
/// press ends with an up event and no click follows.
class EventSystem {
 public:
  /// The objects under a screen point, topmost first: only those that take raycasts. By default the objects of
  /// the graphics that `RaycastGraphics` finds.
  using Raycaster = std::function<std::vector<Object*>(Vector2 screen)>;

  /// Makes `Input`'s over-UI test ask this system, and processes every frame before Update. Attach after `Input`.
  static void Attach(Application& application);
  /// Answers `Input`'s over-UI test from `Raycast`.
  static void InstallOverUiTest();
  /// Runs once a frame, after `Input::Update`.
  static void Process();

  static void SetRaycaster(Raycaster raycaster) { raycaster_ = std::move(raycaster); }
  static std::vector<Object*> Raycast(Vector2 screen);
  /// The topmost object that takes raycasts at the point, or nullptr.
  static Object* ObjectUnder(Vector2 screen);

  /// Pixels a finger must move before a drag begins, at a density scale of 1; default 10.
  static float DragThreshold() { return dragThreshold_; }
  static void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
  /// How much larger a pixel of movement is on this screen than on a reference one; default 1.
  static float DensityScale() { return densityScale_; }
  static void SetDensityScale(float scale) { densityScale_ = scale; }

  /// The first enabled component of `I` from `object` up the tree; nullptr when none.
  template <class I>
  static Component* FindHandler(Object* object);

  /// Forgets every pointer, the raycaster and the settings.
  static void Reset();

 private:
  static Component* FindHandler(Object* object, bool (*implements)(Component&));

  static inline Raycaster raycaster_;
  static inline float dragThreshold_ = 10, densityScale_ = 1;
};

/// A screen point in `rect`'s local units, through its canvas's camera; nothing when the point's ray misses the
/// rectangle's plane.
std::optional<Vector2> ScreenPointToLocal(const RectTransform& rect, Vector2 screen);

template <class I>
Component* EventSystem::FindHandler(Object* object) {
  return FindHandler(object, [](Component& component) { return dynamic_cast<I*>(&component) != nullptr; });
}

}  // namespace Engine
