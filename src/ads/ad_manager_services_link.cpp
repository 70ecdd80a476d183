/*
 * Forwards what the services ask of advertising to the live `AdManager` or to its `Helper`, and
 * falls back to the base class's answer when the one needed is absent. The manager is looked up
 * anew on each call and not cached, so the link may be installed before a manager exists and keeps
 * working after one is gone.
 */
#include "ads/ad_manager_services_link.h"

#include "ads/ad_manager.h"
#include "ads/application_ads_helper.h"
#include "services/links/ad_manager_link.h"

namespace Tessary {
namespace {

/// The live ad manager and policy when there are both; the default answers otherwise.
class AdManagerServicesLink final : public Services::AdManagerLink {
 public:
  Services::EUStat GetUserEUStatus() const override {
    if (const AdManager* manager = AdManager::Instance()) return manager->GetUserEUStatus();
    return AdManagerLink::GetUserEUStatus();
  }
  // Read from remote config through a static method, so it needs no manager and has no fallback.
  bool IsNonEuPrivacyConsentRequired() const override { return AdManager::IsNonEuPrivacyConsentRequired(); }
  bool IsCoppaChild() const override {
    ApplicationAdsHelper* helper = Policy();
    return helper ? helper->IsCoppaChild() : AdManagerLink::IsCoppaChild();
  }
  bool IsNotificationRegistered() const override {
    ApplicationAdsHelper* helper = Policy();
    return helper ? helper->IsNotificationRegistered() : AdManagerLink::IsNotificationRegistered();
  }
  void LogException(std::string_view message, const std::exception& error) override {
    if (ApplicationAdsHelper* helper = Policy())
      helper->LogException(std::string(message), &error, nullptr);
    else
      AdManagerLink::LogException(message, error);
  }
  void SendToCrashAnalyticsLog(std::string_view message) override {
    if (ApplicationAdsHelper* helper = Policy())
      helper->SendToCrashAnalyticsLog(message);
    else
      AdManagerLink::SendToCrashAnalyticsLog(message);
  }
  int SendAnalyticsEvent(std::string_view name, Services::AnalyticsData* data, bool sendCountEvent,
                         std::optional<float> valueToSum) override {
    // The policy's bool becomes 1 or 0; 0 also covers an event that the duplicate filter dropped.
    if (ApplicationAdsHelper* helper = Policy())
      return helper->SendAnalyticsEvent(name, data, sendCountEvent, valueToSum) ? 1 : 0;
    return AdManagerLink::SendAnalyticsEvent(name, data, sendCountEvent, valueToSum);
  }
  Services::INotificationProvider& NotificationProvider() override {
    if (ApplicationAdsHelper* helper = Policy()) return helper->NotificationProvider();
    return AdManagerLink::NotificationProvider();
  }
  // Asks for the policy too: a manager whose `Helper` is not set yet counts as none.
  bool HasAdManager() const override { return Policy() != nullptr; }
  // Needs the manager alone, so it can return the manager even while `HasAdManager` is false.
  Engine::Component& RoutineHost() override {
    if (AdManager* manager = AdManager::Instance()) return *manager;
    return AdManagerLink::RoutineHost();
  }

 private:
  /// The policy of the live manager.
  static ApplicationAdsHelper* Policy() { return AdManager::Instance() ? AdManager::Helper.Get() : nullptr; }
};

}  // namespace

void InstallAdManagerLink::Perform() {
  // A function-local static outlives this call, so the installed pointer stays valid; a second
  // `Perform` installs the same object again.
  static AdManagerServicesLink link;
  Services::AdManagerLink::Install(&link);
}

}  // namespace Tessary
