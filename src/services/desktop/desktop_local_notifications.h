#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/clients/local_notifications_client.h"

namespace Platform {
class DesktopNotifications;
}

namespace Services {

class AnswerGate;
class ServiceHub;

/// Local notifications on the desktop: a stored schedule ("notifications.json" in the data folder), shown through
/// org.freedesktop.Notifications when due while the program runs. A click on one brings the window forward and
/// keeps its data for `TakeOpenedNotification`. Notifications that fell due while the program was not running are
/// dropped unshown at start. Schedule and cancel are journal lines of "notifications".
class DesktopLocalNotifications final : public LocalNotificationsClient {
 public:
  static constexpr std::string_view FileName = "notifications.json";
  /// How often the schedule is looked at, in real seconds.
  static constexpr double CheckSeconds = 1;

  explicit DesktopLocalNotifications(ServiceHub& hub);
  ~DesktopLocalNotifications() override;

  void RegisterChannel(const NotificationChannel& channel) override;
  bool IsChannelEnabled(std::string_view channelId) const override;
  void Schedule(const LocalNotification& notification) override;
  std::string CancelAll() override;
  std::vector<LocalNotification> Scheduled() const override { return scheduled_; }
  std::optional<OpenedNotification> TakeOpenedNotification() override;
  void RequestPermission(std::function<void(bool granted)> answered) override;

  /// Shows what is due now; done every `CheckSeconds` by itself.
  void ShowDue();
  /// As if the player had clicked the shown notification `serverId`; the bus's clicks come here.
  void Clicked(std::uint32_t serverId);
  /// As if the player had opened the game through `notification`; for the driver, which shows nothing.
  void Open(const LocalNotification& notification);

 private:
  void Load();
  void Insert(LocalNotification notification);
  /// Empty on success, else why the schedule could not be written.
  std::string Save();
  /// Save, with a failure logged.
  void SaveNow();
  void PostCheck();
  /// Notes what became of a due notification: shown, or `failure` says why not.
  void Shown(const LocalNotification& notification, const std::string& failure);

  ServiceHub& hub_;
  std::shared_ptr<AnswerGate> gate_;
  std::shared_ptr<Platform::DesktopNotifications> desktop_;
  std::map<std::string, NotificationChannel, std::less<>> channels_;
  std::vector<LocalNotification> scheduled_;
  /// The server's id of each notification shown in this run, and what it carried.
  std::map<std::uint32_t, LocalNotification> shown_;
  std::optional<OpenedNotification> opened_;
  bool savePosted_ = false;
};

}  // namespace Services
