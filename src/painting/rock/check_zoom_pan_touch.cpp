/*
 * Judges pinch and pan from the fingers down at the moment of the call, keeping no state between
 * calls.
 */
#include "painting/rock/check_zoom_pan_touch.h"

#include <algorithm>

#include "engine/input/input.h"

namespace Tessary {

bool CheckZoomPanTouch::IsPinchValid() {
  if (Engine::Input::WheelPinching()) return true;
  const auto fingers = Engine::Input::FingersDown();
  return fingers.size() == 2 &&
         std::ranges::none_of(fingers, [](const Engine::Finger* finger) { return finger->StartedOverUi; });
}

bool CheckZoomPanTouch::IsPanValid() {
  const auto fingers = Engine::Input::FingersDown();
  // A lone finger is decided here, so wheel pinching does not make one on the UI valid.
  if (fingers.size() == 1) return !fingers.front()->StartedOverUi;
  return IsPinchValid();
}

}  // namespace Tessary
