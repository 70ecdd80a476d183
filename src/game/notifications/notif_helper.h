#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "foundation/core/date_time.h"
#include "services/links/notification_provider.h"

namespace Services {
class LocalNotificationsClient;
}

namespace Tessary {

class CollectionRockButton;
class ThemedRockCollection;

/// The reminders that bring the player back: on every pause (and on quit) a series of local notifications over the
/// next weeks, the first tomorrow at the player's usual hour; on start and on every resume all of them cancelled.
/// Also sets up the notification channel, asks for the notification permission at the configured stage, reports a
/// notification that opened the game and learns the usual hour from it, and answers the tracking manager's stage
/// questions. One per main scene, in the platform's local notifications (`ServiceHub::Notifications`).
class NotifHelper : public Engine::ComponentOf<NotifHelper>, public Services::INotificationProvider {
 public:
  using RequestStage = Services::RequestStage;

  static constexpr std::string_view CHANNEL_ID = "VDRC";
  static constexpr std::string_view NOTIFICATIONS_IDS_KEY = "NotificationIDs";
  static constexpr std::string_view RegisteredKey = "NotificationsRegistered";
  /// The player's usual hour: hours plus minutes/60, always strictly between `EarliestHour` and `LatestHour`.
  static constexpr std::string_view OpenHourKey = "USER_OPEN_HOUR_KEY";
  static constexpr float EarliestHour = 7.5f;
  static constexpr float LatestHour = 23.5f;
  /// The id of the first reminder of a series; the others count on from it.
  static constexpr int FirstId = 600100;
  /// The hour of day of the reminders when neither the player's nor the remote one is in force.
  static constexpr float DefaultHour = 19.1f;
  /// Day offsets beyond this reach past the calendar's last day from any date of it.
  static constexpr double MaxReminderDays = 3'700'000;
  static constexpr std::string_view ReminderType = "postgacha";
  static constexpr std::string_view DefaultEmoji = "U+1F3A8 (Artist palette)";

  /// Set when the component is created; none before and once it is destroyed.
  static NotifHelper* Instance();

  /// The permissions of `stage`: tracking first, then the notification permission when `stage` is the configured
  /// one. Answers whether the tracking manager started a prompt.
  static bool RequestAllPermissionsForStage(RequestStage stage);
  /// Stored "NotificationsRegistered" above 0: the permission stage has run on this installation.
  static bool IsNotificationRegistered();

  /// The ids scheduled at the last pause; none after a cancel.
  const std::vector<int>& NotificationIds() const { return notificationIds; }
  int NotificationCount() const { return static_cast<int>(notificationIds.size()); }
  /// Whether the platform reports the reminders' channel as enabled.
  bool NotificationsEnabled() const;
  /// Whether the click waiting to be reported is of an "energy" or "gacha" notification.
  bool IsPendingAction() const { return cachedType == "energy" || cachedType == "gacha"; }
  /// A local date and time as whole milliseconds since 1970-01-01 UTC, at the zone's current offset.
  static std::int64_t Timestamp(Kelvorin::DateTime time);

  /// Schedules the reminder series; on every pause of the application and on quit.
  void OnPause();
  /// Reports a notification that opened the application and cancels every notification; on every resume.
  void OnResume();

  /// The tracking manager's road to `RequestAllPermissionsForStage`.
  bool AskPermissionsForStage(RequestStage stage) override { return RequestAllPermissionsForStage(stage); }

  /// The reminder text of series entry `index` (see the remote "NotificationMode").
  std::string MessageFor(int index) const;
  /// Fills the placeholders {emoji}, {collection}, {count} and {s} of `text`; with a collection, its emoji and name
  /// stand in for `emojiDefinition` and the empty name. Any other placeholder is removed and reported.
  static std::string FillTemplate(std::string_view text, const ThemedRockCollection* collection,
                                  std::string_view emojiDefinition, int count);
  /// The characters of an emoji definition, "U+1F3A8 (Artist palette)": each "U+<hex>" before the first "(" gives one
  /// code point. Empty when none reads, or when the device cannot show emoji.
  static std::string DecodeEmoji(std::string_view definition);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static Services::LocalNotificationsClient& Client();

  void RegisterNotificationsForStage(RequestStage stage);
  void RegisterNotifications(bool isInit);
  Engine::Routine RegisterAfterFrames(RequestStage stage, int frames);
  Engine::Routine RequestPermission();

  void ScheduleReminders();
  void CancelNotifications();
  void LoadStoredIds();
  void HandleOpeningNotification();
  void HandleClickedNotification(const std::string& id, const std::string& type, const std::string& param);
  void ContinueHandlingClicks();
  static void SetOpenHourToNow();

  std::string CurrentCollectionMessage(const std::vector<CollectionRockButton*>& candidates) const;
  std::string RandomCollectionMessage(const std::vector<CollectionRockButton*>& candidates) const;
  static std::string DefaultMessage();

  std::vector<int> notificationIds;
  std::string cachedID;
  std::string cachedType;
  std::string cachedParam;
};

}  // namespace Tessary
