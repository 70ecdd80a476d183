/*
 * Schedules local reminders when the app pauses, cancels them on start and resume, and reports
 * those the player opened. A stored flag records that registration has been done, so a permission
 * stage asks only while it is unset. A pause builds a new series from remote settings and the
 * player's collections and stores its ids, so that a later start can recognise an opened reminder.
 * An opened one is cached and reported from `Update` once the application is ready. The hour of
 * opening is stored too, and steers the hour of the next series.
 */
#include "game/notifications/notif_helper.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>

#include "data/library/plonket_library.h"
#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "engine/text/utf8.h"
#include "engine/time/time.h"
#include "foundation/core/text.h"
#include "foundation/legacy/extension_methods.h"
#include "foundation/legacy/game_utils_random.h"
#include "foundation/legacy/json_list.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/app/app_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/clients/local_notifications_client.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "services/tracking/tracking_manager.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/menu_focus.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/rock_collection_panel.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

using Kelvorin::DateTime;
using Kelvorin::TimeSpan;
using Kelvorin::SDK::KelvorinAnalytics;
using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

// Set in `Awake` and cleared in `OnDestroy`, there only if it still points to the object being
// destroyed, so a newer helper is not lost.
Engine::Handle<NotifHelper> instance;

/// A prompt started by the tracking manager gets these frames before the notification permission is asked.
constexpr int FramesAfterTrackingPrompt = 10;
/// Below this platform level the device shows no emoji in a notification.
constexpr int FirstLevelWithEmoji = 24;

std::string Trimmed(std::string_view text) { return std::string(Kelvorin::TrimWhitespace(text)); }

/// One of the ";"-separated alternatives of the remote text `key`, trimmed.
std::string DrawTemplate(std::string_view key, std::string_view defaultValue) {
  // "Hi; Yo" splits into "Hi" and " Yo", trimmed after the draw. Even an empty text yields one
  // empty part, so the draw has something to choose from. A trailing ";" adds an empty
  // alternative, for which `MessageFor` falls back to its next kind of message.
  const std::string text = RemoteConfigHelper::GetString(key, defaultValue);
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(';', start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return Trimmed(GameUtils::RandomItem(parts));
}

// Shortens each run of blanks to a single one, so "a   b" becomes "a b". Other white space, such
// as tabs, is left as it is.
std::string CollapseBlanks(std::string_view text) {
  std::string collapsed;
  for (const char c : text)
    if (c != ' ' || collapsed.empty() || collapsed.back() != ' ') collapsed += c;
  return collapsed;
}

/// The player's local hour now, as hours plus minutes/60.
float LocalHourNow() {
  // 18:30 gives 18 + 30/60 = 18.5; seconds are ignored.
  const Platform::CivilTime now = DateTime::Now().Civil();
  return static_cast<float>(now.Hour) + static_cast<float>(now.Minute) / 60.0f;
}

std::string_view Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

NotifHelper* NotifHelper::Instance() { return instance.Get(); }

Services::LocalNotificationsClient& NotifHelper::Client() { return Services::ServiceHub::Current().Notifications(); }

void NotifHelper::Awake() {
  instance = this;
  KelvorinAnalytics::SendCrashLog("[CLT/NotifHelper]:  InitNotificationChannel");
  // The reminders name this channel when they are scheduled, so it is registered before `Start` or
  // a pause can reach them.
  Client().RegisterChannel({.Id = std::string(CHANNEL_ID),
                            .Name = "Tessary Notifications",
                            .Description = "Tessary Notifications",
                            .Importance = 3});
}

void NotifHelper::Start() {
  RegisterNotifications(true);
  // Checking an opened reminder may load the stored ids into `notificationIds`. The cancel that
  // follows empties the list again, so it is clear before the next series is built.
  HandleOpeningNotification();
  CancelNotifications();
  // Now and then the learnt hour moves to the hour of this start, or is forgotten for the remote one.
  if (cachedID.empty() && KelvorinPrefs::Contains(OpenHourKey)) {
    // A start through a reminder has a cached id and has already offered its own hour, so it skips
    // the draw. Any result other than 1 or 2 keeps the stored hour.
    const int draw = Engine::Time::Random().Range(0, 3);
    if (draw == 2)
      SetOpenHourToNow();
    else if (draw == 1)
      KelvorinPrefs::DeleteValue(OpenHourKey);
  }
  // Reminders are scheduled from the pause event alone, so without an application manager at this
  // point none are set.
  if (AppManager* app = AppManager::Instance()) {
    app->OnPause.AddListener(this, &NotifHelper::OnPause);
    app->OnResume.AddListener(this, &NotifHelper::OnResume);
  }
}

void NotifHelper::Update() {
  // A non-empty `cachedID` is the mark of a click still to be reported; it can wait here for many
  // frames until the application is ready.
  if (!cachedID.empty() && AppManager::IsReady()) ContinueHandlingClicks();
}

void NotifHelper::OnDestroy() {
  // The manager may already be gone when the scene is torn down, and then there is nothing to
  // unsubscribe from.
  if (AppManager* app = AppManager::Instance()) {
    app->OnPause.RemoveListener(this, &NotifHelper::OnPause);
    app->OnResume.RemoveListener(this, &NotifHelper::OnResume);
  }
  if (instance.Get() == this) instance = nullptr;
}

// Permission stages

bool NotifHelper::RequestAllPermissionsForStage(RequestStage stage) {
  auto* tracking = Kelvorin::SDK::Tracking::TrackingManager::Instance();
  // The tracking prompt goes first, and its result decides the timing: if it was started, the
  // notification step waits some frames, otherwise it runs at once. The caller learns only about
  // the tracking prompt.
  const bool trackingPrompt = tracking && tracking->RequestTrackingForStage(stage);
  if (NotifHelper* helper = Instance()) {
    if (trackingPrompt)
      helper->StartRoutine(helper->RegisterAfterFrames(stage, FramesAfterTrackingPrompt));
    else
      helper->RegisterNotificationsForStage(stage);
  }
  return trackingPrompt;
}

bool NotifHelper::IsNotificationRegistered() { return KelvorinPrefs::Get<int>(RegisteredKey, 0) > 0; }

Engine::Routine NotifHelper::RegisterAfterFrames(RequestStage stage, int frames) {
  // The wait counts frames, not seconds, and does not look at whether the prompt has been
  // answered.
  for (int frame = 0; frame < frames; ++frame) co_await Engine::WaitForNextFrame{};
  RegisterNotificationsForStage(stage);
}

void NotifHelper::RegisterNotificationsForStage(RequestStage stage) {
  // Configured for the gate, the permission is asked at the first stage of any kind.
  const RequestStage configured = GetRequestStage("NotificationRequestStage", RequestStage::CreateDone);
  if (stage == configured || configured == RequestStage::GateClose) RegisterNotifications(false);
}

void NotifHelper::RegisterNotifications(bool isInit) {
  Platform::Log::Info(">>>> Registering notifications? isInit = " + std::string(Bool(isInit)) +
                      ", NotificationsRegistered: " + std::to_string(KelvorinPrefs::Get<int>(RegisteredKey, 0)));
  // At start only an installation that is registered goes on, at a stage only one that is not.
  if (IsNotificationRegistered() != isInit) return;
  Platform::Log::Info(">>>> Registering Notifs...");
  // Only the call from a stage gets here unregistered. The flag below is set without waiting for
  // the answer, so later stages return early and the player is not asked again, even after a
  // refusal.
  if (!IsNotificationRegistered()) StartRoutine(RequestPermission());
  KelvorinPrefs::Set<int>(RegisteredKey, 1);
}

Engine::Routine NotifHelper::RequestPermission() {
  // The player's answer is the platform's to keep: reminders are scheduled either way.
  const auto pending = std::make_shared<bool>(true);
  // The callback holds its own share of the flag, so an answer that arrives after the routine has
  // ended still writes to live memory.
  Client().RequestPermission([pending](bool) { *pending = false; });
  while (*pending) co_await Engine::WaitForNextFrame{};
}

// Pause and resume

void NotifHelper::OnPause() { ScheduleReminders(); }

void NotifHelper::OnResume() {
  // Restores the ids of the last stored series, so that an opened reminder can be checked against
  // them before the cancel empties the list.
  LoadStoredIds();
  HandleOpeningNotification();
  CancelNotifications();
}

void NotifHelper::ScheduleReminders() {
  // A quit comes after a pause: the series of that pause goes first, so that none is scheduled twice.
  CancelNotifications();
  Platform::Log::Info("Setting Post Gacha Notifications.");
  const std::string title = RemoteConfigHelper::GetString("PostGachaNotificationTitle", "Tessary");
  // The learnt hour, if there is one, takes precedence over the remote one; both pass the same
  // range check below.
  float hour = KelvorinPrefs::Contains(OpenHourKey)
                   ? KelvorinPrefs::Get<float>(OpenHourKey)
                   : RemoteConfigHelper::GetFloat("GachaNotificationHour", DefaultHour);
  // Remote values can be anything: an hour that is no time of day gives the usual default.
  if (!(hour >= 0 && hour < 24)) {
    Platform::Log::Warning("Reminder hour out of the day, " + std::to_string(DefaultHour) +
                           " used: " + std::to_string(hour));
    hour = DefaultHour;
  }
  std::vector<int> days = ExtensionMethods::SplitToInts(
      RemoteConfigHelper::GetString("GachaNotificationsDays", "0,1,2,3,4,5,6,7,10,15,20,30,67,101"), ',');
  // Local clock readings throughout, so that every reminder keeps its hour across a change of daylight saving.
  const DateTime base = (DateTime::Now() + TimeSpan::FromDays(1)).Date() + TimeSpan::FromHours(hour);
  // A day that leaves the calendar is dropped like a part that is no number; the others keep their reminders.
  std::erase_if(days, [&base](int day) {
    try {
      // Converted to double first, because the absolute value of the smallest int does not fit an
      // int. The addition below is made only to see whether it throws.
      if (std::abs(static_cast<double>(day)) > MaxReminderDays) throw Engine::RangeError("too far");
      (void)(base + TimeSpan::FromDays(day));
      return false;
    } catch (const Engine::RangeError&) {
      Platform::Log::Warning("Reminder day out of the calendar, dropped: " + std::to_string(day));
      return true;
    }
  });
  Platform::RandomSource& random = Engine::Time::Random();
  for (int i = 0; i < static_cast<int>(days.size()); ++i) {
    // Takes the position in the list, not the day: with the default days, day 10 stands at index
    // 8, and that index chooses the kind of message.
    const std::string message = MessageFor(i);
    DateTime when = base + TimeSpan::FromDays(days[i]);
    // The first two keep the usual hour; each later one may move to another time of its day.
    if (i >= 2 && random.Value() > 0.5f)
      when = when.Date() + TimeSpan::FromHours(EarliestHour + random.Value() * (LatestHour - EarliestHour));
    // Ids also follow the position, so they run without gaps even when days were dropped, and a
    // day listed twice gets two ids.
    const int id = FirstId + i;
    Client().Schedule(
        {.Id = id,
         .Title = title,
         .Text = message,
         .FireTime = {when.Ticks()},
         .SmallIcon = "small_reward",
         .LargeIcon = "large_reward",
         .Channel = std::string(CHANNEL_ID),
         .IntentData = JsonList<std::string>::FromList({std::to_string(id), std::string(ReminderType), ""}, false)});
    notificationIds.push_back(id);
  }
  KelvorinPrefs::Set(NOTIFICATIONS_IDS_KEY, ExtensionMethods::Join(",", notificationIds));
  // Written out at once, because an app in the background may be ended without another chance to
  // save.
  KelvorinPrefs::Save();
}

void NotifHelper::CancelNotifications() {
  // A failure, whether returned as text or thrown as a standard exception, is only logged, so
  // start, resume and scheduling carry on. The list is emptied in either case, while the ids in
  // the preferences stay for `LoadStoredIds`.
  try {
    if (const std::string failure = Client().CancelAll(); !failure.empty())
      Platform::Log::Error("CancelNotifications error: " + failure);
  } catch (const std::exception& error) {
    Platform::Log::Error(std::string("CancelNotifications error: ") + error.what());
  }
  notificationIds.clear();
}

void NotifHelper::LoadStoredIds() {
  notificationIds = ExtensionMethods::SplitToInts(KelvorinPrefs::Get(NOTIFICATIONS_IDS_KEY, ""), ',');
}

bool NotifHelper::NotificationsEnabled() const { return Client().IsChannelEnabled(CHANNEL_ID); }

std::int64_t NotifHelper::Timestamp(DateTime time) {
  // Taking away the current offset turns the local reading into universal time; the epoch is then
  // subtracted and the ticks are divided by those in a millisecond.
  const std::int64_t offset = Engine::Time::LocalNow().Offset;
  return (time.Ticks() - offset - Platform::UnixEpochTicks) / (Platform::TicksPerSecond / 1000);
}

// Opened notifications

void NotifHelper::HandleOpeningNotification() {
  // Having no opened notification is the usual case and ends here without a log entry.
  const auto opened = Client().TakeOpenedNotification();
  if (!opened) return;
  std::vector<std::string> entries;
  try {
    entries = JsonList<std::string>::FromJson(opened->IntentData);
  } catch (const Engine::FormatError&) {
    // Text that cannot be parsed is treated like a list that is too short, so both end in the one
    // report below.
    entries.clear();
  }
  if (entries.size() < 3) {
    KelvorinAnalytics::SendCrashLog("[CLT/NotificationsManager]: Can't read android notification intent data - " +
                                    std::to_string(opened->Id));
    Platform::Log::Info("Can't read android notification intent data.");
    return;
  }
  HandleClickedNotification(entries[0], entries[1], entries[2]);
}

void NotifHelper::HandleClickedNotification(const std::string& id, const std::string& type, const std::string& param) {
  KelvorinAnalytics::SendCrashLog("[CLT/NotifHelper]:  HandleClickedNotification ~ " + type);
  // Opening a reminder teaches the hour for the next series, which `ScheduleReminders` reads at
  // the next pause.
  SetOpenHourToNow();
  if (notificationIds.empty()) LoadStoredIds();
  // An id that is no number or is not in the list is only logged, with 0 for the unreadable one.
  // The click is still cached and reported.
  const auto number = Kelvorin::ParseInt32(id);
  if (!number || std::find(notificationIds.begin(), notificationIds.end(), number.Value) == notificationIds.end())
    Platform::Log::Error("Received Notification with unknown id: " + std::to_string(number ? number.Value : 0));
  cachedID = id;
  cachedType = type;
  cachedParam = param;
}

void NotifHelper::ContinueHandlingClicks() {
  KelvorinAnalytics::SendCrashLog("[CLT/NotifHelper]:  ContinueHandlingClicks");
  Platform::Log::Info("(<: User CLICKED Notification:" + cachedID);
  // The hour is the stored one, which may be older than this click if the click fell outside the
  // accepted hours; -1 means that none is stored.
  AppManager::AnalyticsEvent("LocalNotifClick",
                             Services::AnalyticsData{{"id", cachedID},
                                                     {"type", cachedType},
                                                     {"param", cachedParam},
                                                     {"hour", KelvorinPrefs::Get<float>(OpenHourKey, -1.0f)}});
  // Clearing the id ends the pending state; otherwise `Update` would send the event again every
  // frame.
  cachedID.clear();
  cachedType.clear();
  cachedParam.clear();
}

void NotifHelper::SetOpenHourToNow() {
  const float hour = LocalHourNow();
  // Both limits are exclusive. An opening outside them leaves the stored hour alone, so a click at
  // night does not move the reminders there.
  if (hour > EarliestHour && hour < LatestHour) KelvorinPrefs::Set<float>(OpenHourKey, hour);
}

// Messages

std::string NotifHelper::MessageFor(int index) const {
  // Mode 0, also the default, gives every reminder the general text and skips the search through
  // the menu.
  if (RemoteConfigHelper::GetInt("NotificationMode", 0) == 0) return DefaultMessage();
  const std::vector<CollectionRockButton*> candidates = GenerateButtonsForMenuFocus::Perform();
  std::string message;
  // Positions 0, 1, 3 and 5 try the player's current collection, while 2, 4 and 6 go straight to a
  // random one. An empty result falls through to the random text and then to the general one.
  if (index == 0 || index % 2 == 1) message = CurrentCollectionMessage(candidates);
  if (message.empty()) message = RandomCollectionMessage(candidates);
  return message.empty() ? DefaultMessage() : message;
}

std::string NotifHelper::CurrentCollectionMessage(const std::vector<CollectionRockButton*>& candidates) const {
  // An empty string is this method's way of saying that it has nothing to offer; the caller then
  // tries the next kind of message.
  if (candidates.empty() || !KelvorinPrefs::Contains(LastSelectedRockKey)) return {};
  const std::string id = KelvorinPrefs::Get<std::string>(LastSelectedRockKey);
  const TessaryUI* ui = TessaryUI::Instance();
  const RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr;
  const CollectionRockButton* last = nullptr;
  if (menu)
    for (const CollectionRockButton* button : menu->AllButtons())
      if (button->Rock && button->Rock->PrefabId() == id) {
        last = button;
        break;
      }
  if (!last || !last->Collection) {
    Platform::Log::Warning("failed to locate last selected button: id=" + id);
    return {};
  }
  const PlonketLibrary* library = PlonketLibrary::Instance();
  if (!library || !library->GetDataByName(id)) {
    Platform::Log::Warning("failed to located last selected metadata: id=" + id);
    return {};
  }
  // `ui` cannot be null here: `last` is found only through the menu, and the menu only through
  // `ui`.
  const RockCollectionPanel* panel = ui->FindCollectionPanel(*last->Collection);
  if (!panel) return {};
  const auto& buttons = panel->ActiveButtons();
  // With no locked rock left the collection's secret rock is already open.
  if (std::none_of(buttons.begin(), buttons.end(),
                   [](const CollectionRockButton* button) { return button->Rock && button->Rock->IsLocked(); }))
    return {};
  std::vector<const CollectionRockButton*> toPaint;
  for (const CollectionRockButton* button : buttons)
    if (CheckIsValidForMenuFocus::Perform(*button)) toPaint.push_back(button);
  if (toPaint.empty()) return {};
  // The count is the number of the panel's active buttons that pass the menu focus check, not the
  // number of locked rocks.
  return FillTemplate(DrawTemplate("PostGachaNotificationBodyComplete",
                                   "Paint {count} more rock{s} to unlock the secret {collection} rock {emoji}"),
                      toPaint.front()->Collection.get(), "", static_cast<int>(toPaint.size()));
}

std::string NotifHelper::RandomCollectionMessage(const std::vector<CollectionRockButton*>& candidates) const {
  if (candidates.empty()) return {};
  // The draw is over rocks, not collections, so a collection with more candidates comes up more
  // often.
  const CollectionRockButton* chosen = GameUtils::RandomItem(candidates);
  return FillTemplate(
      DrawTemplate("PostGachaNotificationBodyRandom", "Discover the amazing {collection} collection {emoji}"),
      chosen->Collection.get(), "", 0);
}

std::string NotifHelper::DefaultMessage() {
  std::string text = DrawTemplate("PostGachaNotificationBody", "Perfect time to paint and relax");
  // Remote texts may leave the placeholder out; it is added at the end so that the general message
  // still carries the default emoji.
  if (text.find("{emoji}") == std::string::npos) text += " {emoji}";
  return FillTemplate(text, nullptr, DefaultEmoji, 0);
}

std::string NotifHelper::FillTemplate(std::string_view text, const ThemedRockCollection* collection,
                                      std::string_view emojiDefinition, int count) {
  // A collection brings its own emoji and name, and `emojiDefinition` counts only without one.
  const std::string_view definition = collection ? std::string_view(collection->Emoji) : emojiDefinition;
  const std::string name = collection ? collection->DisplayName : "";
  std::string filled = Kelvorin::ReplaceAll(text, "{emoji}", DecodeEmoji(definition));
  filled = Kelvorin::ReplaceAll(filled, "{collection}", name);
  filled = Kelvorin::ReplaceAll(filled, "{count}", std::to_string(count));
  // With count 1, "{count} more rock{s}" becomes "1 more rock", and with 3 it becomes "3 more
  // rocks".
  filled = Kelvorin::ReplaceAll(filled, "{s}", count == 1 ? "" : "s");
  filled = Trimmed(filled);
  static const std::regex placeholder("\\{[^}]+\\}");
  // The known placeholders are filled by now, so whatever still stands in braces is unknown. It is
  // cut out and logged, and the player gets the rest of the text.
  const std::string repaired = std::regex_replace(filled, placeholder, "");
  if (repaired != filled) {
    AppManager::LogException("Invalid template string: " + std::string(text) + " (" + filled + ")");
  }
  // An empty emoji or a removed placeholder in mid-sentence leaves two blanks side by side, which
  // are merged here.
  return CollapseBlanks(repaired);
}

std::string NotifHelper::DecodeEmoji(std::string_view definition) {
  if (Services::ServiceHub::Current().Config().Device.ApiLevel < FirstLevelWithEmoji) return {};
  // A definition such as "U+2764 U+FE0F (heart)" is cut at the bracket, leaving "U+2764 U+FE0F";
  // without a bracket the whole text is used.
  const std::string_view codes = Kelvorin::TrimWhitespace(definition.substr(0, definition.find('(')));
  std::string emoji;
  for (size_t start = 0; start < codes.size();) {
    const size_t end = std::min(codes.find(' ', start), codes.size());
    const std::string_view part = codes.substr(start, end - start);
    start = end + 1;
    // The first two characters are a prefix such as "U+", so a shorter part has no digits. This
    // also skips the empty parts between double blanks.
    if (part.size() <= 2) continue;
    // Each code is appended in turn, so a sequence of several code points stays together as one
    // emoji. Parts that are not hexadecimal and values above 0x10FFFF, the end of Unicode, are
    // left out.
    if (const auto code = Kelvorin::ParseHex32(part.substr(2)); code && code.Value <= 0x10FFFF)
      Engine::AppendUtf8(emoji, static_cast<char32_t>(code.Value));
  }
  return Kelvorin::TrimWhitespace(emoji).empty() ? std::string() : emoji;
}

}  // namespace Tessary
