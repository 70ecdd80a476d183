#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace Services {

/// A group of notifications the player can switch off as one.
struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  /// 0 (none) to 4 (high); 3 is the default.
  int Importance = 3;
};

/// A notification to show at a local date and time.
struct LocalNotification {
  /// The game's own id; the service keeps ids of its own for what it shows.
  int Id = 0;
  std::string Title;
  std::string Text;
  /// The zone's clock reading at which it shows (`ZonedTime::Time` of the local zone).
  Platform::WallTime FireTime;
  std::string SmallIcon;
  std::string LargeIcon;
  std::string Channel;
  /// Handed back when the player opens the game through this notification.
  std::string IntentData;
};

/// The notification through which the player came back to the game.
struct OpenedNotification {
  int Id = 0;
  std::string IntentData;
};

/// The platform's local notifications. Main thread only.
class LocalNotificationsClient {
 public:
  virtual ~LocalNotificationsClient() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Whether notifications of `channelId` reach the player: registered and not switched off.
  virtual bool IsChannelEnabled(std::string_view channelId) const = 0;

  /// Keeps `notification` until its fire time, then shows it.
  virtual void Schedule(const LocalNotification& notification) = 0;
  /// Forgets every scheduled notification and takes down those shown. Empty on success, else why it failed; the
  /// schedule is empty afterwards either way.
  virtual std::string CancelAll() = 0;
  /// Scheduled and not yet shown, in fire-time order.
  virtual std::vector<LocalNotification> Scheduled() const = 0;

  /// The notification the player opened the game through since the last call, once.
  virtual std::optional<OpenedNotification> TakeOpenedNotification() = 0;

  /// Asks the player, where the system wants that, to allow notifications. `answered` on the main thread, on a later
  /// frame.
  virtual void RequestPermission(std::function<void(bool granted)> answered) = 0;
};

}  // namespace Services
