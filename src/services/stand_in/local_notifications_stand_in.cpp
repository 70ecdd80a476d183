/*
 * Keeps notification channels, a schedule and the last opening in memory, and journals what is
 * done to them. The schedule stays sorted by fire time, and nothing in it fires. An opening comes
 * in through Open and waits in opened_ until the game takes it; permission answers go through the
 * hub's answer queue instead of being called directly.
 */
#include "services/stand_in/local_notifications_stand_in.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "services/runtime/service_hub.h"

namespace Services {

void LocalNotificationsStandIn::RegisterChannel(const NotificationChannel& channel) {
  // Registering an Id again replaces the earlier channel, so its importance can change.
  channels_[channel.Id] = channel;
  hub_.GetJournal().Write({.Service = "notifications",
                           .Call = "channel",
                           .Name = channel.Id,
                           .Params = {{"name", channel.Name}, {"importance", channel.Importance}}});
}

// An unregistered channel counts as disabled, just like one whose importance is 0 or less.
bool LocalNotificationsStandIn::IsChannelEnabled(std::string_view channelId) const {
  const auto found = channels_.find(channelId);
  return found != channels_.end() && found->second.Importance > 0;
}

void LocalNotificationsStandIn::Schedule(const LocalNotification& notification) {
  // After every entry of the same time, so that those keep the order they were scheduled in.
  const auto place =
      std::upper_bound(scheduled_.begin(), scheduled_.end(), notification,
                       [](const LocalNotification& a, const LocalNotification& b) { return a.FireTime < b.FireTime; });
  // The search needs the list sorted already, and this insertion keeps it so. With entries at 10,
  // 20 and 30, a new 20 goes to index 2, behind the old 20 and before 30.
  scheduled_.insert(place, notification);
  hub_.GetJournal().Write({.Service = "notifications",
                           .Call = "schedule",
                           .Name = notification.Title,
                           .Params = {{"at", FireTimeText(notification.FireTime)},
                                      {"text", notification.Text},
                                      {"id", notification.Id},
                                      {"channel", notification.Channel},
                                      {"data", notification.IntentData}}});
}

std::string LocalNotificationsStandIn::CancelAll() {
  hub_.GetJournal().Write({.Service = "notifications", .Call = "cancelAll"});
  scheduled_.clear();
  return {};
}

std::optional<OpenedNotification> LocalNotificationsStandIn::TakeOpenedNotification() {
  // Taking also empties the slot, so one opening is handed out once and a second call gives
  // nothing until Open is called again.
  return std::exchange(opened_, std::nullopt);
}

void LocalNotificationsStandIn::RequestPermission(std::function<void(bool granted)> answered) {
  // The setting is read at the time of the request, so the journal line and the later answer
  // agree.
  const bool granted = hub_.Config().Device.GrantPermissions;
  hub_.GetJournal().Write({.Service = "notifications", .Call = "permission", .Params = {{"granted", granted}}});
  hub_.Answers().Post([answered = std::move(answered), granted] {
    if (answered) answered(granted);
  });
}

void LocalNotificationsStandIn::Open(const OpenedNotification& notification) {
  // There is a single slot: a second opening replaces one that has not been taken yet.
  opened_ = notification;
  hub_.GetJournal().Write({.Service = "notifications", .Call = "open", .Params = {{"id", notification.Id}}});
}

bool OpenLocalNotification(const OpenedNotification& notification) {
  // The hub exposes only the client interface; the cast gives null when some other client is
  // installed, and nothing is opened then.
  auto* standIn = dynamic_cast<LocalNotificationsStandIn*>(&ServiceHub::Current().Notifications());
  if (!standIn) return false;
  standIn->Open(notification);
  return true;
}

std::string FireTimeText(Platform::WallTime time) {
  const Platform::CivilTime civil = Platform::ToCivil(time);
  // Zero padding gives each field a fixed width, month 3 as "03" and hour 7 as "07", so for
  // four-digit years the texts sort in time order.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.Year, civil.Month, civil.Day, civil.Hour,
                     civil.Minute, civil.Second);
}

}  // namespace Services
