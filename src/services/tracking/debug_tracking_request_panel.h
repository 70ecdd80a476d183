#pragma once

#include <functional>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Kelvorin::SDK::Tracking {

/// The canvas panel "DebugTrackingRequestPanel", which imitates the system's tracking-permission prompt inside the
/// content tool: a "Subtitle" text and the buttons "BtnAllow" and "BtnDecline". Attribution tracking hands it its
/// status handler once per run. Outside the content tool the panel is only found and hidden; its buttons stay
/// unwired. Main thread only.
struct DebugTrackingRequestPanel {
  /// The status the buttons pass to the handler.
  static constexpr int AuthorizedStatus = 3;
  static constexpr int DeniedStatus = 2;

  /// Set once the buttons are wired, which happens only inside the content tool.
  static bool IsInitialized() { return isInitialized_; }
  /// The panel found by the last `Initialize`; none before, or when the canvas has no such object.
  static Engine::Object* Panel() { return panel_.Get(); }

  /// Nothing once initialised. Otherwise finds the panel in the canvas and hides it; inside the content tool also
  /// sets its text, wires "BtnAllow" to `authHandler(3)` and "BtnDecline" to `authHandler(2)`, and marks the panel
  /// initialised. A canvas without the panel is reported and leaves tracking as it is.
  static void Initialize(std::function<void(int)> authHandler);
  /// Shows the panel; nothing in the game calls it.
  static void Activate();
  /// Hides the panel.
  static void Deactivate();

  /// Forgets the panel and the wiring; for tests.
  static void Reset();

 private:
  static inline bool isInitialized_ = false;
  static inline Engine::Handle<Engine::Object> panel_;
};

}  // namespace Kelvorin::SDK::Tracking
