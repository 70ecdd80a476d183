/*
 * Attaches an ad simulator to the ad manager's object and initialises it at most once; a repeated
 * call finds the component already there.
 */
#include "ads/debug/ad_manager_debug_ui.h"

#include "ads/ad_manager.h"
#include "engine/scene/object.h"
#include "platform/log.h"

namespace Tessary {

void AdManagerDebugUI::Initialize(IAnalyticsService& helper) {
  if (helper_) return;
  Platform::Log::Info("InitializingAdManagerDebugUI: type=" + Type().Name);
  // Kept before the implementation's own `Initialize` runs, so that it can already use
  // `_helper()`.
  helper_ = &helper;
  Initialize();
}

AdManagerDebugUI& AdManagerDebugUIExtension::InitializeDebugUI(AdManager& manager, IAnalyticsService& helper) {
  AdManagerDebugUI* debugUI = manager.GetObject().GetComponent<AdManagerDebugUI>();
  if (!debugUI) debugUI = &manager.GetObject().AddComponent<FakeAdManagerDebugUI>();
  debugUI->Initialize(helper);
  return *debugUI;
}

}  // namespace Tessary
