/*
 * Snaps a scroll rect's content to page positions measured beforehand. `Initialize` drives the
 * scroll rect to each page and records where the content lands in `_positions`; drags, arrows and
 * `ChangeScreen` then lead to `SnapTo`, which sets the target and starts the `_lerp` steps that
 * `Update` carries out. `OnChange` is raised as a snap starts, not when the content arrives. The
 * drag handlers forward to the scroll rect before they read the content's position, since the
 * scroll rect is what moves it.
 */
#include "ads/cross_promotion/scroll_snap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/rect_transform.h"
#include "platform/log.h"

namespace Kelvorin::Testing::Components {

void ScrollSnap::Describe(Engine::Fields<ScrollSnap>& fields) {
  fields.Field("_startingScreen", &ScrollSnap::_startingScreen)
      .Field("_fastSwipeTarget", &ScrollSnap::_fastSwipeTarget)
      .Field("NextButton", &ScrollSnap::NextButton)
      .Field("PrevButton", &ScrollSnap::PrevButton)
      .Field("Pagination", &ScrollSnap::Pagination)
      .Field("UseFastSwipe", &ScrollSnap::UseFastSwipe)
      .Field("FastSwipeThreshold", &ScrollSnap::FastSwipeThreshold)
      .Field("ItemSpacing", &ScrollSnap::ItemSpacing)
      .Field("InitializeOnStart", &ScrollSnap::InitializeOnStart)
      .Field("ShouldDistributePages", &ScrollSnap::ShouldDistributePages)
      .Field("OnChange", &ScrollSnap::OnChange)
      .Operation("NextScreen", &ScrollSnap::NextScreen)
      .Operation("PreviousScreen", &ScrollSnap::PreviousScreen)
      .Operation("SetNewScreen", &ScrollSnap::SetNewScreen);
}

void ScrollSnap::Start() {
  // An earlier explicit `Initialize` is not repeated.
  if (InitializeOnStart && !isInitialized_) Initialize();
}

// Needs a `ScrollRect` with content on this object. Pages added or removed later are not noticed
// until this runs again.
void ScrollSnap::Initialize() {
  _scrollRect = GetComponent<Engine::ScrollRect>();
  Engine::ScrollRect& scroll = *_scrollRect;
  if (!HearsDragsFirst())
    Platform::Log::Warning("ScrollSnap: the ScrollRect of " + GetObject().Name() +
                           " comes first on its object, so drags never reach the snap");
  _screensContainer = Engine::Handle<Engine::Transform>(scroll.Content().Get());
  Engine::Transform& container = *_screensContainer;
  if (ShouldDistributePages) DistributePages();

  _lerp = 0;
  _screens = container.ChildCount();
  _positions.clear();
  // A single page is recorded where it lies, because the step below would divide by `_screens -
  // 1`, which is 0.
  if (_screens == 1) _positions.push_back(container.LocalPosition());
  // Four pages are measured at the normalized positions 0, 1/3, 2/3 and 1.
  for (int i = 0; _screens > 1 && i < _screens; ++i) {
    scroll.SetHorizontalNormalizedPosition(static_cast<float>(i) / static_cast<float>(_screens - 1));
    _positions.push_back(container.LocalPosition());
  }

  if (_screens > 0) {
    const int start = Engine::Clamp(_startingScreen, 0, _screens - 1);
    scroll.SetHorizontalNormalizedPosition(_screens > 1 ? static_cast<float>(start) / static_cast<float>(_screens - 1)
                                                        : 0.0F);
    // Made current before `SetNewScreen`, so the pagination is marked but `OnChange` stays quiet
    // for the starting page.
    _currentScreen = start;
    _targetScreen = start;
    SetNewScreen(start);
  }
  Hook();
  // With fewer than two pages this is 0, which `Update` turns into an immediate move.
  _maxDistance = _screens >= 2 ? glm::distance(_positions[0], _positions[1]) / 2 : 0;
  isInitialized_ = true;
}

bool ScrollSnap::HearsDragsFirst() const {
  for (const auto& component : GetObject().Components()) {
    if (component.get() == this) return true;
    if (dynamic_cast<const Engine::IDragHandler*>(component.get())) return false;
  }
  return true;
}

void ScrollSnap::Hook() {
  // Keeps a repeated `Initialize` from adding the same listener twice.
  Unhook();
  if (NextButton) {
    // The button itself is remembered, so `Unhook` finds it even if `NextButton` has been pointed
    // elsewhere since.
    hookedNext_ = NextButton->GetComponent<Engine::Button>();
    hookedNext_->OnClick.AddListener(this, &ScrollSnap::NextScreen);
  }
  if (PrevButton) {
    hookedPrev_ = PrevButton->GetComponent<Engine::Button>();
    hookedPrev_->OnClick.AddListener(this, &ScrollSnap::PreviousScreen);
  }
}

void ScrollSnap::Unhook() {
  if (Engine::Button* next = hookedNext_.Get()) next->OnClick.RemoveListener(this, &ScrollSnap::NextScreen);
  if (Engine::Button* previous = hookedPrev_.Get()) previous->OnClick.RemoveListener(this, &ScrollSnap::PreviousScreen);
  hookedNext_ = nullptr;
  hookedPrev_ = nullptr;
}

void ScrollSnap::OnDestroy() { Unhook(); }

void ScrollSnap::DistributePages() {
  auto& own = dynamic_cast<Engine::RectTransform&>(GetTransform());
  Engine::Transform& container = *_screensContainer;
  const float width = own.Rect().width;
  float lastX = 0;
  for (int i = 0; i < container.ChildCount(); ++i) {
    // With a width of 600 and a spacing of 20, three pages go to x = 0, 620 and 1240, and the
    // content's right offset becomes 1240.
    lastX = (width + ItemSpacing) * static_cast<float>(i);
    if (auto* page = dynamic_cast<Engine::RectTransform*>(&container.Child(i))) page->SetAnchoredPosition({lastX, 0});
  }
  if (auto* content = dynamic_cast<Engine::RectTransform*>(&container)) content->SetOffsetMax({lastX, 0});
}

// No wrapping: on the last page this snaps to the same page again.
void ScrollSnap::NextScreen() { SnapTo(std::min(_currentScreen + 1, _screens - 1)); }

void ScrollSnap::PreviousScreen() { SnapTo(std::max(_currentScreen - 1, 0)); }

void ScrollSnap::ChangeScreen(int direction) {
  if (direction > 0) {
    NextScreen();
  } else {
    PreviousScreen();
  }
}

void ScrollSnap::ChangeScreen(int index, bool triggerChangeEvent) {
  if (_screens <= 0) return;
  index = Engine::Clamp(index, 0, _screens - 1);
  if (!triggerChangeEvent) _currentScreen = index;
  SnapTo(index);
}

void ScrollSnap::SnapTo(int index) {
  if (_screens <= 0) return;
  index = Engine::Clamp(index, 0, _screens - 1);
  _targetScreen = index;
  // Starts over from step 1 even in the middle of a move; the new move then begins wherever the
  // content is.
  _lerp = 1;
  // Comes last because it may raise `OnChange`: a listener that asks for another page then
  // overrides a finished request.
  SetNewScreen(index);
}

void ScrollSnap::SetNewScreen(int index) {
  // Marked before the early return below, so the toggles are brought back in line even when the
  // page stays the same.
  if (Engine::Object* pagination = Pagination.Get()) {
    Engine::Transform& dots = pagination->GetTransform();
    for (int i = 0; i < dots.ChildCount(); ++i)
      if (auto* toggle = dots.Child(i).GetObject().GetComponent<Engine::Toggle>()) toggle->SetIsOn(i == index);
  }
  if (index == _currentScreen) return;
  // Set before the event, so a listener reading `CurrentScreen` gets the new page.
  _currentScreen = index;
  OnChange.Invoke(index);
}

int ScrollSnap::FindClosestScreen() const {
  const Engine::Vector3 position = ContentPosition();
  int closest = 0;
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < _positions.size(); ++i) {
    const float distance = glm::distance(position, _positions[i]);
    if (distance < nearest) {
      nearest = distance;
      closest = static_cast<int>(i);
    }
  }
  return closest;
}

void ScrollSnap::OnInitializePotentialDrag(const Engine::PointerEventData& data) {
  if (Engine::ScrollRect* scroll = GetComponent<Engine::ScrollRect>()) scroll->OnInitializePotentialDrag(data);
}

void ScrollSnap::OnBeginDrag(const Engine::PointerEventData& data) {
  if (Engine::ScrollRect* scroll = GetComponent<Engine::ScrollRect>()) scroll->OnBeginDrag(data);
  if (!isInitialized_) return;
  _startPosition = ContentPosition();
  _fastSwipeCounter = 0;
  _fastSwipeTimer = true;
  isDragging = true;
}

void ScrollSnap::OnDrag(const Engine::PointerEventData& data) {
  if (Engine::ScrollRect* scroll = GetComponent<Engine::ScrollRect>()) scroll->OnDrag(data);
  // Cancels a snap under way, which would otherwise pull the content against the drag.
  _lerp = 0;
}

void ScrollSnap::OnEndDrag(const Engine::PointerEventData& data) {
  Engine::ScrollRect* scroll = GetComponent<Engine::ScrollRect>();
  if (scroll) scroll->OnEndDrag(data);
  isDragging = false;
  _fastSwipeTimer = false;
  if (!isInitialized_ || !scroll || !scroll->Horizontal() || _screens <= 0) return;

  const int target = FindClosestScreen();
  const Engine::Vector3 end = ContentPosition();
  // Positive when the content went left.
  const float moved = _startPosition.x - end.x;
  // A fast swipe lasts at most `_fastSwipeTarget` frames and ends nearest the page it began on.
  // With pages 600 apart and a threshold of 100, a quick drag of 150 to the left still turns to
  // the next page; one of 350 is already nearer that page and takes the plain snap below.
  if (UseFastSwipe && _fastSwipeCounter <= _fastSwipeTarget &&
      std::abs(moved) > static_cast<float>(FastSwipeThreshold) && target == _currentScreen) {
    // A drag to the left moves the content left: on to the next page.
    ChangeScreen(static_cast<int>(moved));
    return;
  }
  SnapTo(target);
}

void ScrollSnap::Update() {
  if (!isInitialized_) return;
  const float now = static_cast<float>(Engine::Time::GameTime());
  switch (_lerp) {
    case 1: _lerp = 2; break;
    case 2: {
      _lerp = 3;
      _tweenStartTime = now;
      // Start time and position are taken here, not in `SnapTo`, so the move is timed from the
      // frame it really begins.
      _tweenStartPosition = ContentPosition();
      const float distance = glm::distance(_tweenStartPosition, _positions[_targetScreen]);
      // Time grows with distance: for pages 600 apart `_maxDistance` is 300, so a whole page takes
      // 600 / 300 / 3 = 0.67 s and half a page 0.33 s.
      _tweenDuration = _maxDistance == 0 ? 0 : distance / _maxDistance / 3;
      break;
    }
    case 3: {
      const Engine::Vector3 target = _positions[_targetScreen];
      const float passed = now - _tweenStartTime;
      // A zero duration fails this test, so the division below never sees it.
      if (passed < _tweenDuration) {
        const float p = passed / _tweenDuration;
        // Eases out: halfway through the time, f is 1 - 0.5 * 0.5 = 0.75 of the way.
        const float f = Engine::Clamp01(1 - (1 - p) * (1 - p));
        PlaceContent(_tweenStartPosition + (target - _tweenStartPosition) * f);
      } else {
        // Lands on the exact recorded position, free of rounding.
        PlaceContent(target);
        _lerp = 0;
      }
      break;
    }
    // When idle, the content is held on the current page every frame, so a move made from
    // elsewhere is undone unless a drag is on.
    default:
      if (!isDragging && _currentScreen >= 0 && _currentScreen < static_cast<int>(_positions.size()))
        PlaceContent(_positions[_currentScreen]);
      break;
  }
  // Counts frames, not seconds, from the start of the drag to its end.
  if (_fastSwipeTimer) ++_fastSwipeCounter;
}

Engine::Vector3 ScrollSnap::ContentPosition() const { return _screensContainer->LocalPosition(); }

void ScrollSnap::PlaceContent(Engine::Vector3 position) {
  Engine::Transform& container = *_screensContainer;
  if (container.LocalPosition() != position) container.SetLocalPosition(position);
  // The snap owns the content now: the scroll rect's own coasting would pull against it.
  if (Engine::ScrollRect* scroll = _scrollRect.Get()) scroll->StopMovement();
}

}  // namespace Kelvorin::Testing::Components
