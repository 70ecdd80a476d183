/*
 * Keeps a schedule of local notifications sorted by time, stores it as JSON in the data folder and
 * shows entries through the desktop's notification service as they fall due. A check that posts
 * itself again moves due entries out of the schedule and on to the desktop. Clicks and show
 * results come back through the answer gate, so the maps and lists here are touched on the main
 * thread. A clicked notification waits in one slot until the game takes it.
 */
#include "services/desktop/desktop_local_notifications.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/time/time.h"
#include "platform/app_instance.h"
#include "platform/desktop_notifications.h"
#include "platform/log.h"
#include "services/desktop/answer_gate.h"
#include "services/desktop/desktop_bus.h"
#include "services/runtime/service_hub.h"

namespace Services {
namespace {

/// "2024-01-02T19:06:00", the local reading to the second.
std::string LocalText(Platform::WallTime time) {
  const Platform::CivilTime civil = Platform::ToCivil(time);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.Year, civil.Month, civil.Day, civil.Hour,
                     civil.Minute, civil.Second);
}

std::optional<Platform::WallTime> ParseLocalText(const std::string& text) {
  Platform::CivilTime civil;
  int end = 0;
  // The %n stores how many characters were read and is not counted in the result, hence 6.
  // Comparing it with the length refuses trailing text, such as a "Z" after the seconds.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &civil.Year, &civil.Month, &civil.Day, &civil.Hour,
                  &civil.Minute, &civil.Second, &end) != 6 ||
      end != static_cast<int>(text.size()) || civil.Month < 1 || civil.Month > 12 || civil.Day < 1 || civil.Day > 31 ||
      civil.Hour > 23 || civil.Minute > 59 || civil.Second > 59)
    return std::nullopt;
  return Platform::FromCivil(civil);
}

// The key names must match those FromJson reads, or stored entries lose fields or are skipped on
// the next start.
nlohmann::json ToJson(const LocalNotification& notification) {
  return {{"id", notification.Id},
          {"title", notification.Title},
          {"text", notification.Text},
          {"at", LocalText(notification.FireTime)},
          {"smallIcon", notification.SmallIcon},
          {"largeIcon", notification.LargeIcon},
          {"channel", notification.Channel},
          {"data", notification.IntentData}};
}

// Only a whole-number id and a readable time are required; any other field that is missing or not
// a text becomes empty.
std::optional<LocalNotification> FromJson(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  const auto text = [&json](const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  const auto id = json.find("id");
  const auto at = ParseLocalText(text("at"));
  if (id == json.end() || !id->is_number_integer() || !at) return std::nullopt;
  return LocalNotification{.Id = id->get<int>(),
                           .Title = text("title"),
                           .Text = text("text"),
                           .FireTime = *at,
                           .SmallIcon = text("smallIcon"),
                           .LargeIcon = text("largeIcon"),
                           .Channel = text("channel"),
                           .IntentData = text("data")};
}

}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(ServiceHub& hub)
    : hub_(hub), gate_(AnswerGate::Open(hub.Answers())), desktop_(DesktopBus::Notifications()) {
  Load();
  // What fell due while the program was not running is past; it is not shown late.
  const Platform::WallTime now = Engine::Time::LocalNow().Time;
  const auto before = scheduled_.size();
  std::erase_if(scheduled_, [now](const LocalNotification& entry) { return entry.FireTime < now; });
  // Rewrites the file only if something was dropped.
  if (scheduled_.size() != before) Save();
  // The callback holds the gate itself, so a click arriving during or after destruction meets a
  // closed gate and never uses this object.
  if (desktop_)
    desktop_->OnClicked([gate = gate_, this](std::uint32_t id) { gate->Post([this, id] { Clicked(id); }); });
  PostCheck();
}

DesktopLocalNotifications::~DesktopLocalNotifications() {
  // Closing comes first because posted actions hold a bare pointer to this object. It also drops a
  // save that is still posted, which is why the next line writes it directly.
  gate_->Close();
  if (savePosted_) SaveNow();
  if (desktop_) desktop_->OnClicked({});
}

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  channels_[channel.Id] = channel;
  hub_.GetJournal().Write({.Service = "notifications",
                           .Call = "channel",
                           .Name = channel.Id,
                           .Params = {{"name", channel.Name}, {"importance", channel.Importance}}});
}

bool DesktopLocalNotifications::IsChannelEnabled(std::string_view channelId) const {
  const auto found = channels_.find(channelId);
  // A channel that was never registered counts as disabled, as does one with importance 0.
  return found != channels_.end() && found->second.Importance > 0;
}

// Keeps the list in ascending time order, which ShowDue relies on. Entries are not matched by id,
// so scheduling an id twice keeps both.
void DesktopLocalNotifications::Insert(LocalNotification notification) {
  // After every entry of the same time, so that those keep the order they were scheduled in.
  const auto place =
      std::upper_bound(scheduled_.begin(), scheduled_.end(), notification,
                       [](const LocalNotification& a, const LocalNotification& b) { return a.FireTime < b.FireTime; });
  scheduled_.insert(place, std::move(notification));
}

void DesktopLocalNotifications::Schedule(const LocalNotification& notification) {
  Insert(notification);
  hub_.GetJournal().Write({.Service = "notifications",
                           .Call = "schedule",
                           .Name = notification.Title,
                           .Params = {{"at", LocalText(notification.FireTime)},
                                      {"text", notification.Text},
                                      {"id", notification.Id},
                                      {"channel", notification.Channel},
                                      {"data", notification.IntentData}}});
  // A pause schedules a whole series at once: it is written once, at the next frame.
  if (!savePosted_) {
    savePosted_ = true;
    gate_->PostLater([this] { SaveNow(); }, 0);
  }
}

std::string DesktopLocalNotifications::CancelAll() {
  hub_.GetJournal().Write({.Service = "notifications", .Call = "cancelAll"});
  scheduled_.clear();
  if (desktop_)
    for (const auto& [serverId, shown] : shown_) desktop_->Close(serverId);
  shown_.clear();
  // Written at once rather than at the next frame, because the caller receives the failure text,
  // empty on success.
  return Save();
}

std::optional<OpenedNotification> DesktopLocalNotifications::TakeOpenedNotification() {
  // Empties the slot as it reads it, so one click is delivered once; a second call gives nothing
  // until another notification is opened.
  return std::exchange(opened_, std::nullopt);
}

void DesktopLocalNotifications::RequestPermission(std::function<void(bool granted)> answered) {
  const bool granted = hub_.Config().Device.GrantPermissions;
  hub_.GetJournal().Write({.Service = "notifications", .Call = "permission", .Params = {{"granted", granted}}});
  // The answer is already known but is still posted, so the callback does not run inside this
  // call. If the gate closes first, it is not called at all.
  gate_->PostLater(
      [answered = std::move(answered), granted] {
        if (answered) answered(granted);
      },
      0);
}

void DesktopLocalNotifications::ShowDue() {
  const Platform::WallTime now = Engine::Time::LocalNow().Time;
  std::vector<LocalNotification> due;
  // The sorted order lets the loop stop at the first future entry. With entries at 10:00, 10:05
  // and 10:30 and a clock at 10:05, the first two are taken and the third stays.
  while (!scheduled_.empty() && scheduled_.front().FireTime <= now) {
    due.push_back(std::move(scheduled_.front()));
    scheduled_.erase(scheduled_.begin());
  }
  if (due.empty()) return;
  // Saved before anything is shown, so the stored schedule no longer holds these entries. An entry
  // that then fails to show is journalled and logged but not scheduled again.
  SaveNow();
  for (const LocalNotification& notification : due) {
    if (!desktop_) {
      Shown(notification, "no session bus");
      continue;
    }
    desktop_->Show({.Title = notification.Title,
                    .Body = notification.Text,
                    .Icon = Platform::AppInstance::Id,
                    .DesktopEntry = Platform::AppInstance::Id},
                   [gate = gate_, this, notification](Platform::BusOutcome<std::uint32_t> outcome) {
                     gate->Post([this, notification, outcome = std::move(outcome)] {
                       if (outcome.Ok()) shown_[outcome.Value] = notification;
                       Shown(notification, outcome.Ok() ? std::string() : outcome.ErrorMessage);
                     });
                   });
  }
}

// An empty failure text means the notification was shown.
void DesktopLocalNotifications::Shown(const LocalNotification& notification, const std::string& failure) {
  hub_.GetJournal().Write({.Service = "notifications",
                           .Call = "show",
                           .Name = notification.Title,
                           .Params = {{"id", notification.Id}, {"shown", failure.empty()}}});
  if (!failure.empty()) Platform::Log::Warning(fmt::format("notification {} not shown: {}", notification.Id, failure));
}

void DesktopLocalNotifications::Clicked(std::uint32_t serverId) {
  const auto found = shown_.find(serverId);
  // An id that is not in the map, for instance one cleared by CancelAll, is ignored.
  if (found == shown_.end()) return;
  // Opening comes before the erase, which would destroy the entry being read, and before the pause
  // and resume below, so the slot is filled when the game looks. Without a running application it
  // stays filled for a later take.
  Open(found->second);
  shown_.erase(found);
  Engine::Application* application = Engine::Application::Current();
  if (!application) return;
  // The game takes an opened notification as it resumes. A minimised window resumes when it comes forward; one that
  // kept its focus goes out and comes back, as on a phone.
  if (!application->IsPaused()) {
    application->Pause();
    application->Resume();
  }
  application->Window().Raise();
}

void DesktopLocalNotifications::Open(const LocalNotification& notification) {
  opened_ = OpenedNotification{.Id = notification.Id, .IntentData = notification.IntentData};
  hub_.GetJournal().Write(
      {.Service = "notifications", .Call = "open", .Name = notification.Title, .Params = {{"id", notification.Id}}});
}

// Each run posts the next one only after ShowDue, so one check is pending at a time. The chain
// ends when the gate closes.
void DesktopLocalNotifications::PostCheck() {
  gate_->PostLater(
      [this] {
        ShowDue();
        PostCheck();
      },
      CheckSeconds);
}

void DesktopLocalNotifications::Load() {
  const std::filesystem::path path = hub_.Folders().Data / FileName;
  if (!hub_.Files().Exists(path)) return;
  const auto read = hub_.Files().ReadFile(path);
  // A failed read becomes a null value, which the object test below refuses, so it shares the
  // warning for malformed content.
  const nlohmann::json json = read.Ok() ? nlohmann::json::parse(read.Value, nullptr, false) : nlohmann::json();
  if (!json.is_object() || !json.contains("scheduled") || !json["scheduled"].is_array()) {
    Platform::Log::Warning("the stored notification schedule cannot be read and is dropped: " + path.string());
    return;
  }
  for (const auto& entry : json["scheduled"])
    if (auto notification = FromJson(entry)) Insert(std::move(*notification));
}

// For callers with nobody to hand the failure to: it goes to the log, and the schedule in memory
// is unaffected.
void DesktopLocalNotifications::SaveNow() {
  savePosted_ = false;
  if (const std::string failure = Save(); !failure.empty()) Platform::Log::Warning(failure);
}

std::string DesktopLocalNotifications::Save() {
  // Any save covers the whole list, so it also settles a pending one; the destructor then has
  // nothing left to write.
  savePosted_ = false;
  nlohmann::json entries = nlohmann::json::array();
  for (const LocalNotification& notification : scheduled_) entries.push_back(ToJson(notification));
  const std::filesystem::path folder = hub_.Folders().Data;
  if (const auto made = hub_.Files().CreateFolders(folder); !made.Ok())
    return "cannot write the notification schedule: " + made.Describe();
  // The whole schedule is rewritten each time. An empty one is stored as an empty array, which
  // Load accepts without a warning.
  const auto written = hub_.Files().WriteFileDurably(folder / FileName, nlohmann::json{{"scheduled", entries}}.dump(1));
  return written.Ok() ? std::string() : "cannot write the notification schedule: " + written.Describe();
}

}  // namespace Services
