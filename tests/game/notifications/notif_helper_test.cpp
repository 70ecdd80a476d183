/*
 * Drives the notification helper through pauses, resumes and starts, and checks what it schedules,
 * stores, logs and reports. The fixture swaps clock, randomness, log sink, preferences and
 * services for its own, so a test sets remote values or an opened reminder, calls Create, steps
 * frames, and then reads the fakes, the stored preferences or the journal. Much of that state is
 * static, so TearDown has to undo what SetUp installed before the fixture's members go. Where a
 * test loops over cases, one fixture serves them all, and what one case leaves behind can reach
 * the next.
 */
#include "game/notifications/notif_helper.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/scene_step.h"
#include "engine/scene/object.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/app/app_manager.h"
#include "platform/file_system.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scoped_variable.h"
#include "platform/settings_store.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "support/fake_local_notifications.h"
#include "support/fake_remote_config.h"
#include "support/scratch_folder.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;
using Services::RequestStage;

/// A clock reading of the zone as "yyyy-MM-dd HH:mm".
std::string Local(Platform::WallTime time) {
  const Platform::CivilTime c = Platform::ToCivil(time);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", c.Year, c.Month, c.Day, c.Hour, c.Minute);
  return text;
}

/// Every draw the same fraction of the range.
class FixedRandom final : public Platform::RandomSource {
 public:
  // The fraction is scaled to the full 64 bits, so 0.5 gives 2^63, the middle of the range. It
  // must lie in [0, 1): 1.0 would be 2^64, which no 64-bit integer holds.
  explicit FixedRandom(double fraction) : bits_(static_cast<std::uint64_t>(fraction * 0x1.0p64)) {}
  std::uint64_t NextBits() override { return bits_; }

 private:
  std::uint64_t bits_;
};

/// The helper in a scene of its own over fake local notifications and remote values, in Berlin, on Thursday
/// 2024-03-28 at 11:00 local time: the clocks go forward in the night to Sunday.
class NotifHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::SceneManager::Reset();
    Engine::Time::Reset();
    clock.SetUtc(Platform::FromCivil({.Year = 2024, .Month = 3, .Day = 28, .Hour = 10}));
    Engine::Time::SetClock(&clock);
    Engine::Time::SetRandom(&random);
    Engine::SceneManager::CreateScene("Test");
    Platform::Log::SetSink([this](Platform::Log::Level, std::string_view line) { log.emplace_back(line); });
    hub = &Services::ServiceHub::Install(Services::ServiceFolders::Below(folder.Path()));
    auto fake = std::make_unique<FakeLocalNotifications>();
    notifications = fake.get();
    hub->Install(std::move(fake));
    remote = &FakeRemoteConfig::InstallIn(*hub);
    store = std::make_unique<Platform::SettingsStore>(files, folder / "settings.json");
    KelvorinPrefs::UseStore(store.get());
    // Events reach the analytics service, and so the journal, once remote configuration is set up.
    RemoteConfigHelper::IsInitialized = true;
    // The flag is static and some tests raise it, so it starts out lowered for each.
    AppManager::SetIsReady(false);
  }
  void TearDown() override {
    RemoteConfigHelper::IsInitialized = false;
    Engine::RoutineRunner::Clear();
    Engine::SceneManager::Reset();
    // The remote keys are static: those this test set are erased so that they don't reach the next
    // one. The loop reads the fake, so it runs before the hub it was installed in is reset.
    for (const auto& [key, value] : remote->values) RemoteConfigHelper::remoteConfigKeys.erase(key);
    // The preferences were given a plain pointer to the store, so they let go of it before it is
    // destroyed.
    KelvorinPrefs::UseStore(nullptr);
    store.reset();
    Services::ServiceHub::Reset();
    // The random source and the clock are members of the fixture, and the log sink captures it;
    // all three are detached before it is gone.
    Engine::Time::SetRandom(nullptr);
    Engine::Time::SetClock(nullptr);
    Platform::Log::SetSink({});
  }

  void Frame() {
    clock.Advance(1.0 / 60);
    Engine::StepScene(1.0 / 60, [] { Services::ServiceHub::Current().Frame(); });
  }
  /// Creates the helper and runs its first frame.
  NotifHelper& Create() {
    helper = &Engine::Object::Create("Notifications").AddComponent<NotifHelper>();
    Frame();
    return *helper;
  }
  void Remote(const std::string& key, const std::string& value) { remote->Set(key, value); }
  void ApiLevel(int level) {
    std::filesystem::create_directories(hub->Folders().Config);
    // The temporary stream closes at the end of the statement, so the file is complete when
    // ReloadConfig reads it. Level 23 writes {"device": {"apiLevel": 23}}.
    std::ofstream(hub->ConfigFile()) << R"({"device": {"apiLevel": )" << level << "}}";
    hub->ReloadConfig();
  }
  bool Logged(const std::string& text) const {
    for (const auto& line : log)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> FireTimes() const {
    std::vector<std::string> times;
    for (const auto& notification : notifications->scheduled) times.push_back(Local(notification.FireTime));
    return times;
  }
  /// The reported clicks: "id", "type", "param" and "hour" of each.
  std::vector<nlohmann::json> Clicks() const {
    std::vector<nlohmann::json> clicks;
    // The journal has one JSON object per line and is read whole on each call, so the result is
    // not limited to the clicks since the last call.
    for (const std::string& line : hub->GetJournal().Lines()) {
      const nlohmann::json entry = nlohmann::json::parse(line);
      if (entry["service"] != "analytics" || entry["name"] != "LocalNotifClick") continue;
      const nlohmann::json& params = entry["params"];
      clicks.push_back({params["id"], params["type"], params["param"], params["hour"]});
    }
    return clicks;
  }
  // Intent data as a reminder carries it: id, type and param in that order, so "600103" gives
  // {"list":["600103","postgacha",""]}.
  static std::string Opening(const std::string& id) { return R"({"list":[")" + id + R"(","postgacha",""]})"; }

  // Declared first, so TZ is set before the other members are built and before SetUp converts any
  // time.
  Platform::Testing::ScopedVariable zone{"TZ", "Europe/Berlin"};
  Platform::ManualClock clock;
  Platform::SeededRandom random{7};
  ScratchFolder folder;
  Platform::FileSystem files;
  std::unique_ptr<Platform::SettingsStore> store;
  Services::ServiceHub* hub = nullptr;
  FakeLocalNotifications* notifications = nullptr;
  FakeRemoteConfig* remote = nullptr;
  NotifHelper* helper = nullptr;
  std::vector<std::string> log;
};

TEST_F(NotifHelperTest, APauseSchedulesTheDefaultSeriesFromTomorrowAtTheUsualHour) {
  Create().OnPause();
  const auto& scheduled = notifications->scheduled;
  ASSERT_EQ(scheduled.size(), 14u);
  const int days[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 15, 20, 30, 67, 101};
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    const auto& entry = scheduled[i];
    EXPECT_EQ(entry.Id, 600100 + i);
    EXPECT_EQ(entry.Title, "Tessary");
    EXPECT_EQ(entry.Text, "Perfect time to paint and relax \xF0\x9F\x8E\xA8");
    EXPECT_EQ(entry.Channel, "VDRC");
    EXPECT_EQ(entry.SmallIcon, "small_reward");
    EXPECT_EQ(entry.LargeIcon, "large_reward");
    EXPECT_EQ(entry.IntentData, Opening(std::to_string(600100 + i)));
    // Each reminder is on its own day, counted from tomorrow, in the zone's clock readings.
    const Platform::CivilTime fire = Platform::ToCivil(entry.FireTime);
    // Midnight UTC of 29 March plus whole days of 24 hours reads 01:00 in Berlin in winter time
    // and 02:00 in summer time, so the date is right on either side of the change: offset 2 gives
    // 31 March, offset 101 gives 8 July.
    const Platform::CivilTime day =
        Platform::ToCivil(Platform::WallTime{Platform::FromCivil({.Year = 2024, .Month = 3, .Day = 29}).Ticks +
                                             days[i] * 24 * 3600 * Platform::TicksPerSecond});
    EXPECT_EQ(std::make_tuple(fire.Year, fire.Month, fire.Day), std::make_tuple(day.Year, day.Month, day.Day));
    const int minutes = fire.Hour * 60 + fire.Minute;
    // The first two reminders keep the usual hour exactly, 19:06 or minute 1146. Later ones may
    // fall elsewhere between 07:30 and 23:30, that is, on minutes 450 to 1409.
    if (i < 2)
      EXPECT_EQ(minutes, 19 * 60 + 6);
    else
      EXPECT_TRUE(minutes == 19 * 60 + 6 || (minutes >= 7 * 60 + 30 && minutes < 23 * 60 + 30)) << minutes;
  }
  EXPECT_EQ(helper->NotificationCount(), 14);
  EXPECT_EQ(KelvorinPrefs::Get<std::string>("NotificationIDs"),
            "600100,600101,600102,600103,600104,600105,600106,600107,600108,600109,600110,600111,600112,600113");
}

TEST_F(NotifHelperTest, TheUsualHourAndTheDayListSetTheFireTimes) {
  // Each list yields at most two reminders, as the first two are the ones expected at the exact
  // hour; that lets whole times be compared. The unreadable "x" is dropped, and 1 and 3 still
  // count.
  const struct {
    const char* days;
    std::optional<float> openHour;
    std::vector<std::string> times;
  } cases[] = {
      // Past the change to summer time the reminders keep their clock reading.
      {"0,1", std::nullopt, {"2024-03-29 19:06", "2024-03-30 19:06"}},
      {"2,3", 8.25f, {"2024-03-31 08:15", "2024-04-01 08:15"}},
      {"1,x,3", std::nullopt, {"2024-03-30 19:06", "2024-04-01 19:06"}},
      {"", std::nullopt, {}},
  };
  Create();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    Remote("GachaNotificationsDays", c.days);
    // The hour is deleted when a case has none, or the 8.25 of the second case would carry over to
    // the third.
    if (c.openHour)
      KelvorinPrefs::Set<float>("USER_OPEN_HOUR_KEY", *c.openHour);
    else
      KelvorinPrefs::DeleteValue("USER_OPEN_HOUR_KEY");
    helper->OnPause();
    EXPECT_EQ(FireTimes(), c.times);
    EXPECT_EQ(helper->NotificationCount(), static_cast<int>(c.times.size()));
  }
}

// An hour that is no time of day falls back to 19:06, and a day out of range is skipped alone. The
// ids have no gaps: in the last case day 1 is fifth in the list but gets 600101.
TEST_F(NotifHelperTest, RemoteValuesOutsideTheCalendarCostOnlyTheirOwnReminders) {
  const struct {
    const char* hour;
    const char* days;
    std::vector<std::string> times;
  } cases[] = {
      {"1e30", "0,1", {"2024-03-29 19:06", "2024-03-30 19:06"}},
      {"-3", "0", {"2024-03-29 19:06"}},
      {"nan", "0", {"2024-03-29 19:06"}},
      {"19.1", "0,99999999,2147483647,-2147483648,1", {"2024-03-29 19:06", "2024-03-30 19:06"}},
  };
  Create();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.hour) + " " + c.days);
    Remote("GachaNotificationHour", c.hour);
    Remote("GachaNotificationsDays", c.days);
    helper->OnPause();
    EXPECT_EQ(FireTimes(), c.times);
    std::string ids;
    for (size_t i = 0; i < c.times.size(); ++i) ids += (i ? "," : "") + std::to_string(600100 + i);
    EXPECT_EQ(KelvorinPrefs::Get<std::string>("NotificationIDs"), ids);
  }
}

TEST_F(NotifHelperTest, APauseBeforeAQuitLeavesOneSeriesScheduled) {
  Create();
  helper->OnPause();
  helper->OnPause();
  EXPECT_EQ(notifications->scheduled.size(), 14u) << "the first pause's series is cancelled first";
  EXPECT_EQ(helper->NotificationCount(), 14);
}

TEST_F(NotifHelperTest, StartAndResumeCancelEverythingEvenWhenThePlatformFails) {
  Create();
  EXPECT_EQ(notifications->cancels, 1) << "the first frame cancels";
  helper->OnPause();
  // Set only after the pause, which cancels too, so that the logged failure comes from the resume.
  notifications->cancelFailure = "no session bus";
  helper->OnResume();
  EXPECT_TRUE(notifications->scheduled.empty());
  EXPECT_TRUE(Logged("CancelNotifications error: no session bus"));
  EXPECT_EQ(helper->NotificationCount(), 0);
  // Ids kept here let a later start recognise the reminder that opened it; an id that is not among
  // them is logged as unknown.
  EXPECT_FALSE(KelvorinPrefs::Get<std::string>("NotificationIDs").empty()) << "the stored ids stay";
}

TEST_F(NotifHelperTest, TemplatesFillTheirPlaceholdersAndLoseUnknownOnes) {
  // {s} is empty for a count of 1 and "s" for 3. Blanks at the ends are trimmed, and an unknown
  // placeholder goes along with one of the blanks around it. The emoji's name in brackets is not
  // part of the output.
  const struct {
    const char* text;
    int count;
    const char* filled;
  } cases[] = {
      {"Paint {count} more rock{s}", 1, "Paint 1 more rock"},
      {"Paint {count} more rock{s}", 3, "Paint 3 more rocks"},
      {"  {collection}Here {emoji} ", 0, "Here \xE2\x9B\xB0\xEF\xB8\x8F"},
      {"Hello {name} world", 0, "Hello world"},
  };
  Create();
  for (const auto& c : cases)
    EXPECT_EQ(NotifHelper::FillTemplate(c.text, nullptr, "U+26F0 U+FE0F (Mountain)", c.count), c.filled) << c.text;
  EXPECT_TRUE(Logged("Invalid template string: Hello {name} world (Hello {name} world)"));
  EXPECT_EQ(NotifHelper::DecodeEmoji("U+XYZ  U+1F3A8 (Artist palette)"), "\xF0\x9F\x8E\xA8") << "bad parts drop";
  EXPECT_EQ(NotifHelper::DecodeEmoji("U+20 (blank)"), "");
  ApiLevel(23);
  EXPECT_EQ(NotifHelper::DecodeEmoji("U+1F3A8"), "") << "no emoji below level 24";
  helper->OnPause();
  EXPECT_EQ(notifications->scheduled.front().Text, "Perfect time to paint and relax") << "and no blank left behind";
}

TEST_F(NotifHelperTest, EachReminderDrawsOneOfTheRemoteAlternatives) {
  Remote("PostGachaNotificationTitle", "Come back");
  // A semicolon separates the alternatives. The second has no {emoji}, and the emoji is appended
  // after a blank.
  Remote("PostGachaNotificationBody", " Paint now {emoji};Relax a while ");
  Create().OnPause();
  int first = 0;
  for (const auto& notification : notifications->scheduled) {
    EXPECT_EQ(notification.Title, "Come back");
    first += notification.Text == "Paint now \xF0\x9F\x8E\xA8";
    EXPECT_TRUE(notification.Text == "Paint now \xF0\x9F\x8E\xA8" ||
                notification.Text == "Relax a while \xF0\x9F\x8E\xA8")
        << notification.Text;
  }
  // Both alternatives must turn up among the 14 draws; the fixed seed of the fixture's source
  // keeps the draws repeatable.
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 14);
}

TEST_F(NotifHelperTest, ThePermissionIsAskedOnceAtTheConfiguredStage) {
  // A stage asks when it is the configured one or a later one: with "GateClose" the gallery stage
  // already asks. Unset or unreadable, the setting acts as CreateDone.
  const struct {
    std::optional<std::string> configured;
    std::vector<RequestStage> stages;
    int askedAt;  // the index of the stage that asks; -1 for none
  } cases[] = {
      {std::nullopt, {RequestStage::GateClose, RequestStage::GalleryAfterCreate, RequestStage::CreateDone}, 2},
      {"GateClose", {RequestStage::GalleryAfterCreate, RequestStage::CreateDone}, 0},
      {"Disabled", {RequestStage::GateClose, RequestStage::CreateDone, RequestStage::GalleryAfterCreate}, -1},
      {"Mars", {RequestStage::GalleryAfterCreate, RequestStage::CreateDone, RequestStage::CreateDone}, 1},
  };
  Create();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.configured.value_or("unset"));
    KelvorinPrefs::DeleteValue("NotificationsRegistered");
    // A remote value stays set for the next case, so the unset case has to come first.
    if (c.configured) Remote("NotificationRequestStage", *c.configured);
    for (int i = 0; i < static_cast<int>(c.stages.size()); ++i) {
      EXPECT_FALSE(NotifHelper::RequestAllPermissionsForStage(c.stages[i])) << "no tracking prompt here";
      const bool asked = c.askedAt >= 0 && i >= c.askedAt;
      // Registered means asked, not granted: it holds before any answer has come.
      EXPECT_EQ(NotifHelper::IsNotificationRegistered(), asked) << i;
      EXPECT_EQ(notifications->permissionRequests.size(), asked ? 1u : 0u) << i;
    }
    EXPECT_EQ(KelvorinPrefs::Contains("NotificationsRegistered"), c.askedAt >= 0);
    // Refuses the pending request, so that the next case counts its requests from none.
    notifications->Answer(false);
    Frame();
  }
  EXPECT_TRUE(Logged("Unsupported NotificationRequestStage: Mars"));
}

TEST_F(NotifHelperTest, ARegisteredInstallationIsNeverAskedAgain) {
  KelvorinPrefs::Set<int>("NotificationsRegistered", 1);
  Create();
  NotifHelper::RequestAllPermissionsForStage(RequestStage::CreateDone);
  EXPECT_TRUE(notifications->permissionRequests.empty());
  EXPECT_TRUE(Logged(">>>> Registering Notifs...")) << "the first frame goes on for a registered one, quietly";
}

TEST_F(NotifHelperTest, AnOpeningReminderStoresTheHourAndIsReportedOnceTheAppIsReady) {
  // 09:45 in Berlin.
  clock.SetUtc(Platform::FromCivil({.Year = 2024, .Month = 3, .Day = 28, .Hour = 8, .Minute = 45}));
  KelvorinPrefs::Set("NotificationIDs", "600100,600101,600102,600103");
  // The id reported is the one in the intent data, 600103, not the platform's 7.
  notifications->opened = Services::OpenedNotification{.Id = 7, .IntentData = Opening("600103")};
  Create();
  EXPECT_FLOAT_EQ(KelvorinPrefs::Get<float>("USER_OPEN_HOUR_KEY"), 9.75f);
  EXPECT_TRUE(Clicks().empty()) << "not before the app is ready";
  AppManager::SetIsReady(true);
  Frame();
  Frame();
  EXPECT_EQ(Clicks(), (std::vector<nlohmann::json>{{"600103", "postgacha", "", 9.75}}));
  EXPECT_FALSE(Logged("unknown id"));
}

TEST_F(NotifHelperTest, AStartNowAndThenMovesOrForgetsTheUsualHourUnlessAReminderOpenedIt) {
  // 09:45 in Berlin.
  clock.SetUtc(Platform::FromCivil({.Year = 2024, .Month = 3, .Day = 28, .Hour = 8, .Minute = 45}));
  const struct {
    double draw;
    bool opened;
    std::optional<float> hour;
  } cases[] = {{0.1, false, 20.5f}, {0.5, false, std::nullopt}, {0.9, false, 9.75f}, {0.5, true, 9.75f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.draw << (c.opened ? " opened" : ""));
    FixedRandom fixed(c.draw);
    Engine::Time::SetRandom(&fixed);
    KelvorinPrefs::Set<float>("USER_OPEN_HOUR_KEY", 20.5f);
    if (c.opened) notifications->opened = Services::OpenedNotification{.Id = 1, .IntentData = Opening("600100")};
    // The previous case's helper goes first, so that a single one runs in the frame.
    if (helper) Engine::Object::Destroy(helper->GetObject());
    Create();
    EXPECT_EQ(KelvorinPrefs::Contains("USER_OPEN_HOUR_KEY"), c.hour.has_value());
    if (c.hour) EXPECT_FLOAT_EQ(KelvorinPrefs::Get<float>("USER_OPEN_HOUR_KEY"), *c.hour);
    // The fixed source ends with this pass, so the fixture's own is put back before it goes.
    Engine::Time::SetRandom(&random);
  }
}

TEST_F(NotifHelperTest, OddOpeningsAreLoggedAndUnknownIdsStillReported) {
  AppManager::SetIsReady(true);
  Create();
  // 05:00 in Berlin: too early to be the usual hour.
  clock.SetUtc(Platform::FromCivil({.Year = 2024, .Month = 3, .Day = 29, .Hour = 4}));
  // Set after Create, whose first frame may change or delete the stored hour.
  KelvorinPrefs::Set<float>("USER_OPEN_HOUR_KEY", 20.5f);
  // Not JSON, two entries instead of three, and numbers instead of strings: each is dropped
  // without a click.
  for (const char* data : {"not json", R"({"list":["600100","postgacha"]})", R"({"list":[1,2,3]})"}) {
    notifications->opened = Services::OpenedNotification{.Id = 42, .IntentData = data};
    helper->OnResume();
    Frame();
  }
  EXPECT_TRUE(Clicks().empty());
  EXPECT_TRUE(Logged("Can't read android notification intent data."));
  notifications->opened = Services::OpenedNotification{.Id = 42, .IntentData = Opening("600999")};
  helper->OnResume();
  Frame();
  EXPECT_TRUE(Logged("Received Notification with unknown id: 600999"));
  EXPECT_EQ(Clicks(), (std::vector<nlohmann::json>{{"600999", "postgacha", "", 20.5}})) << "the earlier hour stays";
}

}  // namespace
}  // namespace Tessary::Testing
