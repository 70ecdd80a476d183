#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_event.h"
#include "engine/ui/event_system_handlers.h"

namespace Engine {
class Button;
class ScrollRect;
class Transform;
}  // namespace Engine

namespace Kelvorin::Testing::Components {

/// Raised with the index of the page that came into view.
using ScrollChangeEvent = Engine::SceneEvent<int>;

/// Turns the horizontal `ScrollRect` on its object into pages that snap into place after a drag or an arrow tap, and
/// reports the page in view through `OnChange`. The pages are the children of the scroll rect's content.
///
/// Put it on the object ahead of the `ScrollRect`: the event system hands a drag to the first drag handler of the
/// object, and this one passes every drag event on to the scroll rect. Scene data names it "Kelvorin.ScrollSnap".
///
/// The arrow buttons it hooks are unhooked again when it is destroyed, or by `Unhook`. Positions are the content's
/// local positions; times are game seconds.
class ScrollSnap : public Engine::ComponentOf<ScrollSnap>,
                   public Engine::IInitializePotentialDragHandler,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
 public:
  static constexpr const char* SceneTypeName = "Kelvorin.ScrollSnap";

  static void Describe(Engine::Fields<ScrollSnap>& fields);

  /// Optional arrows; a set one needs a `Button`.
  Engine::Handle<Engine::Object> NextButton;
  Engine::Handle<Engine::Object> PrevButton;
  /// Optional; child i carries the `Toggle` of page i.
  Engine::Handle<Engine::Object> Pagination;
  /// A short drag turns one page even when it ends nearer the page it started on.
  bool UseFastSwipe = true;
  /// Units a fast swipe must move the content horizontally.
  int FastSwipeThreshold = 100;
  /// Units between pages that `DistributePages` lays out.
  float ItemSpacing = 0;
  bool InitializeOnStart = true;
  /// `Initialize` lays the pages out side by side first.
  bool ShouldDistributePages = false;
  ScrollChangeEvent OnChange;

  bool IsInitialized() const { return isInitialized_; }
  /// The page in view; -1 before initialising.
  int CurrentScreen() const { return _currentScreen; }
  int ScreenCount() const { return _screens; }

  /// Measures the pages, shows the starting one and hooks the arrows. Running it again measures anew; the arrows
  /// stay hooked once.
  void Initialize();
  void NextScreen();
  void PreviousScreen();
  /// The next page for a positive direction, else the previous one.
  void ChangeScreen(int direction);
  /// Snaps to page `index`; without `triggerChangeEvent` the page becomes current first, so `OnChange` stays quiet.
  void ChangeScreen(int index, bool triggerChangeEvent);
  /// Page i at ((width + `ItemSpacing`) * i, 0), width being this object's; the content reaches to the last page.
  void DistributePages();
  /// Marks the page's pagination toggle and, when the page is new, makes it current and raises `OnChange`.
  void SetNewScreen(int index);
  /// The page whose position is nearest the content's; the first one on a tie, 0 with no pages.
  int FindClosestScreen() const;
  /// Takes this component's listeners off the arrow buttons it hooked.
  void Unhook();

  void OnInitializePotentialDrag(const Engine::PointerEventData& data) override;
  void OnBeginDrag(const Engine::PointerEventData& data) override;
  void OnDrag(const Engine::PointerEventData& data) override;
  void OnEndDrag(const Engine::PointerEventData& data) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// No other drag handler comes before this one on the object.
  bool HearsDragsFirst() const;
  void Hook();
  /// Starts a snap to `index` (clamped to the pages).
  void SnapTo(int index);
  Engine::Vector3 ContentPosition() const;
  void PlaceContent(Engine::Vector3 position);

  Engine::Vector3 _startPosition{0};
  Engine::Handle<Engine::Transform> _screensContainer;
  int _screens = 0;
  int _startingScreen = 0;
  bool _fastSwipeTimer = false;
  int _fastSwipeCounter = 0;
  int _fastSwipeTarget = 30;
  std::vector<Engine::Vector3> _positions;
  Engine::Handle<Engine::ScrollRect> _scrollRect;
  int _targetScreen = 0;
  /// 0 idle, 1 and 2 waiting a frame each, 3 moving.
  int _lerp = 0;
  int _currentScreen = -1;
  /// Half the distance between the first two pages.
  float _maxDistance = 0;
  bool isInitialized_ = false;
  float _tweenStartTime = 0;
  Engine::Vector3 _tweenStartPosition{0};
  float _tweenDuration = 0;
  bool isDragging = false;
  Engine::Handle<Engine::Button> hookedNext_, hookedPrev_;
};

}  // namespace Kelvorin::Testing::Components
