#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/clients/local_notifications_client.h"

namespace Tessary::Testing {

/// Local notifications that a test reads and steers: what was scheduled (in call order), the cancels, the
/// permission requests waiting for `Answer`, and the notification the game is opened through next.
class FakeLocalNotifications : public Services::LocalNotificationsClient {
 public:
  std::vector<Services::NotificationChannel> channels;
  std::vector<Services::LocalNotification> scheduled;
  int cancels = 0;
  /// What `CancelAll` reports; the schedule empties either way.
  std::string cancelFailure;
  std::vector<std::function<void(bool)>> permissionRequests;
  std::optional<Services::OpenedNotification> opened;

  void RegisterChannel(const Services::NotificationChannel& channel) override { channels.push_back(channel); }
  bool IsChannelEnabled(std::string_view channelId) const override {
    for (const auto& channel : channels)
      if (channel.Id == channelId) return channel.Importance > 0;
    return false;
  }
  void Schedule(const Services::LocalNotification& notification) override { scheduled.push_back(notification); }
  std::string CancelAll() override {
    ++cancels;
    scheduled.clear();
    return cancelFailure;
  }
  std::vector<Services::LocalNotification> Scheduled() const override { return scheduled; }
  std::optional<Services::OpenedNotification> TakeOpenedNotification() override {
    return std::exchange(opened, std::nullopt);
  }
  void RequestPermission(std::function<void(bool)> answered) override {
    permissionRequests.push_back(std::move(answered));
  }

  /// The player answers every waiting permission request.
  void Answer(bool granted) {
    for (auto& answered : std::exchange(permissionRequests, {})) answered(granted);
  }
};

}  // namespace Tessary::Testing
