#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "engine/scene/enum_names.h"
#include "services/clients/analytics_value.h"
#include "services/links/installed_link.h"
#include "services/links/notification_provider.h"

namespace Engine {
class Component;
}

namespace Services {

/// The user's region as the ad manager knows it.
enum class EUStat { Waiting = 0, No = 1, Yes = 2 };

/// What the services ask of the ad manager and of the game's ad policy. The ads folder installs its own at
/// start-up. The default reads the stored region answer as the ad manager would and keeps everything else on this
/// machine, so the services work, and tests run, without the ad manager.
class AdManagerLink : public InstalledLink<AdManagerLink> {
 public:
  static constexpr std::string_view AdIsEuKey = "AdIsEU";

  virtual ~AdManagerLink() = default;

  /// Waiting while the stored settings hold no "AdIsEU"; Yes when it is 1 or every user counts as in the EU; No
  /// otherwise. Only reads; never blocks.
  virtual EUStat GetUserEUStatus() const;
  /// The remote bool "GDPRAsEU", default false.
  virtual bool IsNonEuPrivacyConsentRequired() const;
  /// Whether the user is treated as a child; never in this game.
  virtual bool IsCoppaChild() const { return false; }
  /// Stored "NotificationsRegistered" > 0.
  virtual bool IsNotificationRegistered() const;
  /// Logs `error` under `message` and records it with the crash report.
  virtual void LogException(std::string_view message, const std::exception& error);
  virtual void SendToCrashAnalyticsLog(std::string_view message);
  /// The ad policy's road to the analytics entry point.
  virtual int SendAnalyticsEvent(std::string_view name, AnalyticsData* data, bool sendCountEvent,
                                 std::optional<float> valueToSum);
  virtual INotificationProvider& NotificationProvider();
  /// Whether an ad manager with its ad policy exists: only then do the consent helpers report to its exception log.
  virtual bool HasAdManager() const { return false; }
  /// The component that hosts the start-up routine of remote configuration: the ad manager's; by default a
  /// component on an object of its own, kept across scene loads.
  virtual Engine::Component& RoutineHost();
};

}  // namespace Services

namespace Engine {
template <>
struct EnumNames<Services::EUStat> {
  using E = Services::EUStat;
  static constexpr std::pair<E, const char*> Table[] = {{E::Waiting, "Waiting"}, {E::No, "No"}, {E::Yes, "Yes"}};
};
}  // namespace Engine
