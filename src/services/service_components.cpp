/*
 * Connects the services to the rest of the program in two independent start-up steps. One step
 * gives component types to the engine's registry. The other fills the foundation's hook points, so
 * that foundation code reaches the device, haptics, remote switches and analytics through the
 * hooks instead of calling the services by name.
 */
#include "services/service_components.h"

#include "engine/scene/type_registry.h"
#include "foundation/hooks/app_hooks.h"
#include "foundation/hooks/device_services.h"
#include "services/app/app_manager_analytics.h"
#include "services/device/device_stand_in.h"
#include "services/device/haptics_stand_in.h"
#include "services/gate/app_gate_manager.h"
#include "services/gate/gdpr_panel.h"
#include "services/gate/legacy/gate_panel.h"
#include "services/gate/privacy_panel.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/stand_in/consent_form_panel.h"
#include "services/tracking/tracking_helper.h"
#include "services/tracking/tracking_manager.h"

namespace Services {

void RegisterServiceComponents(Engine::TypeRegistry& registry) {
  registry.Register<ConsentFormPanel>();
  registry.Register<Tessary::Components::UI::PrivacyPanel>();
  registry.Register<Tessary::Components::UI::GDPRPanel>();
  registry.Register<Tessary::Components::Managers::AppGateManager>();
  registry.Register<Tessary::Components::Managers::AppManagerAnalytics>();
  registry.Register<GatePanel>();
  registry.Register<Kelvorin::SDK::Tracking::TrackingManager>();
  registry.Register<Kelvorin::SDK::Tracking::TrackingHelper>();
}

void InstallServiceHooks() {
  Kelvorin::DeviceServices::Install(&DeviceStandIn::Instance());
  Kelvorin::HapticsDevice::Install(&HapticsStandIn::Instance());
  Kelvorin::AppHooks& hooks = Kelvorin::AppHooks::Installed();
  // Captures nothing, so it depends on no object's lifetime. The helper is asked at each call, so
  // a switch is not fixed at the moment of installing.
  hooks.RemoteBool = [](std::string_view key, bool defaultValue) {
    return Kelvorin::SDK::RemoteConfigHelper::GetBool(key, defaultValue);
  };
  // The parameters are copied into a local `AnalyticsData`, so the pointer passed on is good only
  // until the call returns. With no parameters an empty object is passed, not null.
  hooks.AnalyticsEvent = [](std::string_view name, const Kelvorin::AppHooks::Parameters& parameters) {
    AnalyticsData data;
    for (const auto& [key, value] : parameters) data.Set(key, value);
    Tessary::Components::Managers::AppManagerAnalytics::AnalyticsEvent(name, &data);
  };
}

}  // namespace Services
