/*
 * Tracks the pointers held on a UI element, for announcing them and for a long press that copies
 * text. Both components add a pointer's data on press and drop it through Release on lift. The
 * copier also runs a countdown in Update, which starts with the first finger and is called off
 * when the last one lifts.
 */
#include "foundation/behaviours/pointer_behaviours.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "foundation/hooks/app_hooks.h"
#include "foundation/hooks/device_services.h"
#include "foundation/logging/component_logging.h"

namespace Kelvorin {

namespace {

void Release(std::vector<Engine::PointerEventData>& captured, const Engine::PointerEventData& data) {
  // Matched by finger alone, as the lift brings its own event data rather than the stored press.
  // An unknown finger changes nothing.
  const auto found = std::find_if(captured.begin(), captured.end(),
                                  [&](const Engine::PointerEventData& held) { return held.Finger == data.Finger; });
  if (found != captured.end()) captured.erase(found);
}

}  // namespace

void PointerUpDownNotifier::Describe(Engine::Fields<PointerUpDownNotifier>& fields) {
  fields.Field("PointerDown", &PointerUpDownNotifier::PointerDown)
      .Field("PointerUp", &PointerUpDownNotifier::PointerUp)
      .Field("PointerExit", &PointerUpDownNotifier::PointerExit);
}

void PointerUpDownNotifier::OnPointerDown(const Engine::PointerEventData& data) {
  // Raised before the capture, so during a first press listeners still read IsAnyPointerDown as
  // false; during the last lift they still read it as true.
  PointerDown.Invoke(data);
  _capturedPointers.push_back(data);
}

void PointerUpDownNotifier::OnPointerUp(const Engine::PointerEventData& data) {
  PointerUp.Invoke(data);
  Release(_capturedPointers, data);
}

void CopyToClipboard::Describe(Engine::Fields<CopyToClipboard>& fields) {
  fields.Field("PressTime", &CopyToClipboard::PressTime).Field("Source", &CopyToClipboard::Source);
}

void CopyToClipboard::Awake() {
  if (!Source) Source = GetObject().GetComponentInChildren<Engine::Text>(true);
}

void CopyToClipboard::OnPointerDown(const Engine::PointerEventData& data) {
  _capturedPointers.push_back(data);
  // A further finger is captured but does not restart the countdown.
  if (_captureInProcess) return;
  Extended::Common::Extensions::LogMessage(*this, "StartingClipboardCapture");
  _captureInProcess = true;
  _timeLeft = PressTime;
}

void CopyToClipboard::OnPointerUp(const Engine::PointerEventData& data) {
  Release(_capturedPointers, data);
  // While another finger is still down the capture goes on, even if the finger that began it has
  // lifted.
  if (_capturedPointers.empty()) _captureInProcess = false;
}

void CopyToClipboard::Update() {
  // A negative _timeLeft with the capture still on means the copy is done and the lift is awaited.
  // With PressTime 1 and frames of 0.4 seconds the values are 0.6, 0.2, -0.2, and the copy happens
  // on the third update.
  if (!_captureInProcess || _timeLeft < 0) return;
  _timeLeft -= Engine::Time::DeltaTime();
  if (_timeLeft > 0) return;
  // One press copies once: a step that lands on exactly 0 must not copy again on the next frame.
  if (_timeLeft == 0) _timeLeft = -Engine::Time::DeltaTime() - 1;
  Extended::Common::Extensions::LogMessage(*this, "Copying to clipboard");
  AppHooks::Notify("Copied text to clipboard");
  DeviceServices::Current().SetClipboardText(Source ? Source->Content() : std::string());
}

}  // namespace Kelvorin
