#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/clients/local_notifications_client.h"

namespace Services {

class ServiceHub;

/// Local notifications on this machine: a schedule in memory that nothing shows. Channels, schedules, cancels,
/// permission requests and openings are journal lines of "notifications". A notification is opened only by `Open`
/// (the driver's "open-notification" command). The permission answer is the device setting "grantPermissions".
class LocalNotificationsStandIn final : public LocalNotificationsClient {
 public:
  explicit LocalNotificationsStandIn(ServiceHub& hub) : hub_(hub) {}

  void RegisterChannel(const NotificationChannel& channel) override;
  bool IsChannelEnabled(std::string_view channelId) const override;
  void Schedule(const LocalNotification& notification) override;
  std::string CancelAll() override;
  std::vector<LocalNotification> Scheduled() const override { return scheduled_; }
  std::optional<OpenedNotification> TakeOpenedNotification() override;
  void RequestPermission(std::function<void(bool granted)> answered) override;

  /// As if the player had opened the game through `notification`.
  void Open(const OpenedNotification& notification);

 private:
  ServiceHub& hub_;
  std::map<std::string, NotificationChannel, std::less<>> channels_;
  std::vector<LocalNotification> scheduled_;
  std::optional<OpenedNotification> opened_;
};

/// Hands `notification` to the run's stand-in as the one the game was opened through, as the driver does. False
/// when a real client is installed instead.
bool OpenLocalNotification(const OpenedNotification& notification);

/// "yyyy-MM-ddTHH:mm:ss" of a local fire time, as the journal writes it.
std::string FireTimeText(Platform::WallTime time);

}  // namespace Services
