/*
 * Finds the imitation permission prompt in the canvas, hides it and, inside the content tool,
 * connects its two buttons to the caller's status handler. State is static, so one panel serves
 * the whole run until Reset. Activate and Deactivate do no more than log when no panel is held.
 */
#include "services/tracking/debug_tracking_request_panel.h"

#include <exception>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/binding/canvas_utils.h"
#include "foundation/hooks/device_services.h"
#include "foundation/legacy/game_utils_search.h"
#include "platform/log.h"
#include "services/tracking/tracking_manager.h"

namespace Kelvorin::SDK::Tracking {
namespace {

// Binds one status to one button: a click on "BtnAllow" ends in authHandler(3). A missing button
// is logged and skipped, so the other one still gets wired.
void WireButton(Engine::Object& panel, std::string_view name, std::function<void(int)> authHandler, int status) {
  auto* button = GameUtils::DeepChild<Engine::Button>(panel, name);
  if (!button) {
    Platform::Log::Error("DebugTrackingRequestPanel has no button " + std::string(name));
    return;
  }
  button->OnClick.AddListener([authHandler = std::move(authHandler), status] {
    if (authHandler) authHandler(status);
  });
}

}  // namespace

void DebugTrackingRequestPanel::Initialize(std::function<void(int)> authHandler) {
  if (isInitialized_) return;
  Platform::Log::Info("Initializing: DebugTrackingRequestPanel");
  try {
    panel_ = &Utilities::CanvasUtils::FindEntityInCanvas("DebugTrackingRequestPanel");
  } catch (const std::exception& error) {
    // Tracking works without the imitation prompt; only the content tool would have shown it.
    Platform::Log::Warning(std::string("DebugTrackingRequestPanel not found: ") + error.what());
    panel_ = nullptr;
    return;
  }
  Engine::Object& panel = *panel_;
  // Hiding comes before the content tool check, so that the prompt is also hidden where its
  // buttons stay unwired.
  panel.SetActive(false);
  if (!EditorMode::IsInsideEditor()) return;
  if (auto* subtitle = GameUtils::DeepChild<Engine::Text>(panel, "Subtitle"))
    subtitle->SetText(std::string(TrackingManager::IOS_TRACKING_REQUEST_MESSAGE));
  WireButton(panel, "BtnAllow", authHandler, AuthorizedStatus);
  // The handler is moved only here, at its last use; the call above needs its own copy.
  WireButton(panel, "BtnDecline", std::move(authHandler), DeniedStatus);
  // Reached only after wiring. This stops a second call from adding a second listener to each
  // button, which would report one click twice.
  isInitialized_ = true;
}

void DebugTrackingRequestPanel::Activate() {
  Platform::Log::Info("Activating debug tracking request panel");
  if (Engine::Object* panel = panel_.Get()) panel->SetActive(true);
}

void DebugTrackingRequestPanel::Deactivate() {
  Platform::Log::Info("Deactivating debug tracking request panel");
  if (Engine::Object* panel = panel_.Get()) panel->SetActive(false);
}

void DebugTrackingRequestPanel::Reset() {
  isInitialized_ = false;
  panel_ = nullptr;
}

}  // namespace Kelvorin::SDK::Tracking
