#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/event_system_handlers.h"
#include "engine/ui/text.h"
#include "foundation/events/public_event.h"

namespace Kelvorin {

/// Announces the pointers pressed on its UI element and counts those still down. A pointer that leaves the
/// element while pressed counts as down until it is lifted.
class PointerUpDownNotifier : public Engine::ComponentOf<PointerUpDownNotifier>,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerUpHandler,
                              public Engine::IPointerExitHandler {
 public:
  static void Describe(Engine::Fields<PointerUpDownNotifier>& fields);

  Extended::Common::Data::PublicEvent<Engine::PointerEventData> PointerDown;
  Extended::Common::Data::PublicEvent<Engine::PointerEventData> PointerUp;
  Extended::Common::Data::PublicEvent<Engine::PointerEventData> PointerExit;

  bool IsAnyPointerDown() const { return !_capturedPointers.empty(); }

  /// Raises `PointerDown`, then captures the pointer.
  void OnPointerDown(const Engine::PointerEventData& data) override;
  /// Raises `PointerUp`, then releases the pointer.
  void OnPointerUp(const Engine::PointerEventData& data) override;
  void OnPointerExit(const Engine::PointerEventData& data) override { PointerExit.Invoke(data); }

 private:
  std::vector<Engine::PointerEventData> _capturedPointers;
};

/// A long press copies a text to the clipboard and says so in a toast. The press must last `PressTime` seconds of
/// game time; it copies once, and a new press starts a new capture only once every pointer was lifted.
class CopyToClipboard : public Engine::ComponentOf<CopyToClipboard>,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler {
 public:
  static void Describe(Engine::Fields<CopyToClipboard>& fields);

  /// Seconds.
  float PressTime = 1;
  /// The first text at or below the object when not set.
  Engine::Handle<Engine::Text> Source;

  void OnPointerDown(const Engine::PointerEventData& data) override;
  void OnPointerUp(const Engine::PointerEventData& data) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<Engine::PointerEventData> _capturedPointers;
  bool _captureInProcess = false;
  float _timeLeft = 0;
};

}  // namespace Kelvorin
