/*
 * Runs the notification, gallery and wallpaper clients against a private D-Bus with mock servers,
 * or against no bus at all. Tests that need a bus begin with REQUIRE_BUS, then start the mock they
 * talk to and reach the clients through the hub. Answers arrive over later frames, so the helpers
 * run frames until a callback or journal line shows up. What the clients did is then checked on
 * three sides: the calls the mock received, the files written and the journal.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/time/time.h"
#include "platform/desktop.h"
#include "platform/private_bus.h"
#include "platform/scoped_variable.h"
#include "services/clients/gallery_client.h"
#include "services/clients/local_notifications_client.h"
#include "services/clients/wallpaper_client.h"
#include "services/desktop/desktop_bus.h"
#include "services/desktop/portal_wallpaper.h"
#include "services/service_test.h"

namespace Services {
namespace {

using Platform::Testing::PrivateBus;

constexpr const char* NotificationsName = "org.freedesktop.Notifications";
constexpr const char* NotificationsPath = "/org/freedesktop/Notifications";
constexpr const char* PortalName = "org.freedesktop.portal.Desktop";
constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";

class DesktopServicesTest : public Testing::ServiceTest {
 protected:
  ~DesktopServicesTest() override {
    // The clients' connections go before the bus they are on.
    ServiceHub::Reset();
    DesktopBus::Install(nullptr);
  }

  /// A private bus installed as the run's; false (the test then skips) where none can be had.
  bool UseBus() {
    if (!PrivateBus::Missing().empty()) return false;
    bus.emplace();
    DesktopBus::Install(bus->Connect());
    return true;
  }

  /// Frames, with real time between them for the bus, until `done` holds.
  static bool FramesUntil(const std::function<bool()>& done) {
    return Platform::Testing::WaitFor(done, [] { Frame(); });
  }

  // Ticks are whole numbers, so the seconds are scaled first and cast afterwards: 0.5 becomes half
  // of TicksPerSecond, where casting first would give 0.
  static Platform::WallTime InSeconds(double seconds) {
    return {Engine::Time::LocalNow().Time.Ticks + static_cast<std::int64_t>(seconds * Platform::TicksPerSecond)};
  }

  // The id is repeated inside the intent data, so a test can tell whose data came back: 600100
  // yields {"list":["600100","postgacha",""]}.
  static LocalNotification Reminder(int id, double inSeconds) {
    return {.Id = id,
            .Title = "Tessary",
            .Text = "Perfect time to paint and relax",
            .FireTime = InSeconds(inSeconds),
            .Channel = "VDRC",
            .IntentData = R"({"list":[")" + std::to_string(id) + R"(","postgacha",""]})"};
  }

  WallpaperAnswer SetWallpaper(const std::string& png) {
    std::optional<WallpaperAnswer> answer;
    hub->Wallpaper().SetPng(png, [&](const WallpaperAnswer& done) { answer = done; });
    // The client must answer in a later frame, never from inside SetPng, so the answer has to be
    // empty here. If none arrives in time, the expectation after this fails and a default answer
    // is returned.
    EXPECT_FALSE(answer) << "answered within the call";
    EXPECT_TRUE(FramesUntil([&] { return answer.has_value(); }));
    return answer.value_or(WallpaperAnswer{});
  }

  /// Frames until the server's answer to the `count`th due notification is in.
  bool FramesUntilShown(std::size_t count) {
    return FramesUntil([&] {
      std::size_t shown = 0;
      // Adds 1 for a "show" line whose shown flag is true and 0 otherwise, so a notification that
      // came due but was not displayed does not count.
      for (const auto& line : Journal("notifications")) shown += line["call"] == "show" && line["params"]["shown"];
      return shown >= count;
    });
  }

  // Empty until UseBus succeeds. The destructor body runs before members are destroyed, so the hub
  // and the installed connection are gone by the time this bus ends.
  std::optional<PrivateBus> bus;
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper and the test would run on.
#define REQUIRE_BUS() \
  if (!UseBus()) GTEST_SKIP() << PrivateBus::Missing()

TEST_F(DesktopServicesTest, DueNotificationIsShownAndItsClickOpensTheGame) {
  REQUIRE_BUS();
  bus->StartNotificationServer();
  LocalNotificationsClient& notifications = hub->Notifications();
  notifications.RegisterChannel({.Id = "VDRC", .Name = "Tessary Notifications"});
  // The later one goes in first, so finding 600100 at the front shows that the schedule is ordered
  // by due time and not by insertion.
  notifications.Schedule(Reminder(600101, 90));
  notifications.Schedule(Reminder(600100, 30));
  ASSERT_EQ(notifications.Scheduled().size(), 2u);
  EXPECT_EQ(notifications.Scheduled().front().Id, 600100);

  // 31 seconds pass the reminder due at 30 but not the one due at 90, so exactly one leaves the
  // schedule.
  Frame(31);
  ASSERT_TRUE(FramesUntilShown(1));
  const auto notify = bus->Calls(NotificationsName, NotificationsPath, "Notify").front();
  // Notify takes the application name, replaced id, icon, summary and body in that order, so 3 is
  // the title and 4 the text.
  EXPECT_EQ(notify[3].get<std::string>(), "Tessary");
  EXPECT_EQ(notify[4].get<std::string>(), "Perfect time to paint and relax");
  ASSERT_EQ(notifications.Scheduled().size(), 1u);
  EXPECT_EQ(notifications.Scheduled().front().Id, 600101);
  // Being shown is not being opened; there is nothing to take until the click arrives.
  EXPECT_FALSE(notifications.TakeOpenedNotification());

  // The mock numbers what it shows from 1.
  bus->EmitSignal(NotificationsName, NotificationsPath, "org.freedesktop.Notifications", "ActionInvoked", "us",
                  {sdbus::Variant(std::uint32_t{1}), sdbus::Variant(std::string("default"))});
  std::optional<OpenedNotification> opened;
  // Taking removes the opened notification, so the poll keeps the value it got; asking again after
  // the wait would find nothing, as the last check confirms.
  ASSERT_TRUE(FramesUntil([&] { return (opened = notifications.TakeOpenedNotification()).has_value(); }));
  EXPECT_EQ(opened->Id, 600100);
  EXPECT_EQ(opened->IntentData, R"({"list":["600100","postgacha",""]})");
  EXPECT_FALSE(notifications.TakeOpenedNotification());
}

TEST_F(DesktopServicesTest, CancelTakesShownNotificationsDown) {
  REQUIRE_BUS();
  bus->StartNotificationServer();
  LocalNotificationsClient& notifications = hub->Notifications();
  notifications.Schedule(Reminder(600100, 1));
  notifications.Schedule(Reminder(600101, 3600));
  // Two seconds make the first reminder due and leave the second, an hour away, scheduled.
  // CancelAll then has one of each kind to deal with.
  Frame(2);
  ASSERT_TRUE(FramesUntilShown(1));
  EXPECT_EQ(notifications.CancelAll(), "");
  EXPECT_TRUE(notifications.Scheduled().empty());
  // Exactly one close is expected, since only one notification was ever displayed. It travels over
  // the bus, hence the wait.
  EXPECT_TRUE(Platform::Testing::WaitFor(
      [&] { return bus->Calls(NotificationsName, NotificationsPath, "CloseNotification").size() == 1; }));
}

TEST_F(DesktopServicesTest, WithoutServerADueNotificationIsLoggedAndDropped) {
  // No bus at all, and a bus on which nobody shows notifications.
  for (const bool withBus : {false, true}) {
    // The first round always runs. The second is left out where no private bus can be had, without
    // skipping the whole test.
    if (withBus && !UseBus()) continue;
    Restart();
    log.clear();
    LocalNotificationsClient& notifications = hub->Notifications();
    notifications.Schedule(Reminder(600100, 1));
    Frame(2);
    EXPECT_TRUE(FramesUntil([&] { return Logged("notification 600100 not shown"); })) << withBus;
    EXPECT_TRUE(notifications.Scheduled().empty());
  }
}

TEST_F(DesktopServicesTest, ScheduleOutlivesTheRunButWhatFellDueMeanwhileIsDropped) {
  hub->Notifications().Schedule(Reminder(600100, 60));
  hub->Notifications().Schedule(Reminder(600101, 3 * 86400));
  Frame();
  Restart();
  // Two hours go by: the reminder due after 60 seconds is past, while the one due after 3 * 86400
  // = 259200 seconds still lies ahead.
  clock.Advance(7200);
  const auto kept = hub->Notifications().Scheduled();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].Id, 600101);
  // The intent data depends on the id alone, so a reminder built with any due time gives the
  // expected text.
  EXPECT_EQ(kept[0].IntentData, Reminder(600101, 0).IntentData);

  // A damaged schedule is set aside, not a reason to stop.
  std::ofstream(hub->Folders().Data / "notifications.json") << "{\"scheduled\": [";
  Restart();
  EXPECT_TRUE(hub->Notifications().Scheduled().empty());
  EXPECT_TRUE(Logged("cannot be read"));
}

TEST_F(DesktopServicesTest, CancelThatCannotWriteSaysWhyAndStillEmptiesTheSchedule) {
  hub->Notifications().Schedule(Reminder(600100, 60));
  Frame();
  // The write fails at its rename step. CancelAll returns an empty string on success and the
  // reason otherwise, and the schedule in memory is emptied either way.
  hub->Files().InjectFault({.Operation = Platform::FileOperation::Rename});
  EXPECT_NE(hub->Notifications().CancelAll(), "");
  EXPECT_TRUE(hub->Notifications().Scheduled().empty());
}

/// A home of the test's own whose pictures folder is named in the user-dirs file.
class GalleryTest : public DesktopServicesTest {
 protected:
  // The base class is constructed first, so folder is already usable in these initializers.
  // "Bilder" instead of the usual "Pictures" shows that the name comes from the user-dirs file.
  GalleryTest()
      : home("HOME", (folder / "home").c_str()), xdgConfig("XDG_CONFIG_HOME", (folder / "home-config").c_str()) {
    std::filesystem::create_directories(folder / "home-config");
    std::ofstream(folder / "home-config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  }

  PictureOutcome Save(const std::string& png, const std::string& title, const std::string& album = "Tessary") {
    std::optional<PictureOutcome> outcome;
    hub->Gallery().SavePng(png, title, album, [&](const PictureOutcome& done) { outcome = done; });
    // As with the wallpaper, an answer from inside the call would be an error; it is awaited over
    // the following frames.
    EXPECT_FALSE(outcome) << "answered within the call";
    EXPECT_TRUE(FramesUntil([&] { return outcome.has_value(); }));
    return outcome.value_or(PictureOutcome{});
  }

  Platform::Testing::ScopedVariable home;
  Platform::Testing::ScopedVariable xdgConfig;
};

// Reads in binary, so bytes come back unchanged; a file that cannot be opened gives an empty
// string.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(GalleryTest, PictureGoesIntoTheAlbumAndNeverReplacesOne) {
  const auto album = folder / "home" / "Bilder" / "Tessary";
  const PictureOutcome first = Save("first", "Owl-20240101-010000");
  ASSERT_TRUE(first.Saved) << first.Message;
  EXPECT_EQ(first.Path, album / "Owl-20240101-010000.png");
  // Same title on purpose: the second picture gets " (2)" before the extension, and the first
  // keeps its contents.
  const PictureOutcome second = Save("second", "Owl-20240101-010000");
  ASSERT_TRUE(second.Saved) << second.Message;
  EXPECT_EQ(second.Path, album / "Owl-20240101-010000 (2).png");
  EXPECT_EQ(Contents(first.Path), "first");
  EXPECT_EQ(Contents(second.Path), "second");
  EXPECT_EQ(Journal("device").back()["name"], "Owl-20240101-010000 (2).png");
}

TEST_F(GalleryTest, UnwritablePicturesFolderIsAClearFailure) {
  // A file where the pictures folder should be.
  std::filesystem::create_directories(folder / "home");
  std::ofstream(folder / "home" / "Bilder") << "not a folder";
  struct Case {
    std::string Title;
    std::string Album;
    std::string Message;
  };
  // Each Message is a fragment to look for in the error. The first case fails on the blocked
  // folder, whose name it must mention; the other two are refused for their title or album.
  const Case cases[] = {{"Owl-20240101-010000", "Tessary", "Bilder"},
                        {"Owl/../../escape", "Tessary", "not a picture title"},
                        {"Owl", "..", "not an album name"}};
  for (const Case& c : cases) {
    const PictureOutcome outcome = Save("png", c.Title, c.Album);
    EXPECT_FALSE(outcome.Saved) << c.Title;
    EXPECT_NE(outcome.Message.find(c.Message), std::string::npos) << outcome.Message;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "escape.png"));
}

TEST_F(DesktopServicesTest, WallpaperWithoutPortalIsUnsupported) {
  // No bus is installed in this test, so there is no portal to ask.
  const WallpaperAnswer answer = SetWallpaper("png");
  EXPECT_EQ(answer.Result, WallpaperAnswer::State::Unsupported);
  EXPECT_EQ(answer.Message, WallpaperClient::UnsupportedMessage);
}

TEST_F(DesktopServicesTest, WallpaperIsWrittenAndHandedToThePortal) {
  REQUIRE_BUS();
  bus->StartPortal();
  // The portal answers at once on a path of its own.
  bus->AddMethod(PortalName, PortalPath, "org.freedesktop.portal.Wallpaper", "SetWallpaperURI", "ssa{sv}", "o",
                 "path = '/org/freedesktop/portal/desktop/request/mock/' + args[2]['handle_token']\n"
                 "self.AddObject(path, 'org.freedesktop.portal.Request', {}, [])\n"
                 "from gi.repository import GLib\n"
                 "GLib.timeout_add(100, lambda p=path: objects[p].EmitSignal('org.freedesktop.portal.Request', "
                 "'Response', 'ua{sv}', [dbus.UInt32(0), dbus.Dictionary({}, signature='sv')]) and False)\n"
                 "ret = dbus.ObjectPath(path)\n");
  // The mock returns the request path first and emits Response 100 ms later, so the client has to
  // wait for the signal. Response code 0 means success in the portal protocol.
  const WallpaperAnswer answer = SetWallpaper("the picture");
  EXPECT_TRUE(answer.IsSet()) << answer.Message;
  const auto file = hub->Folders().Data / PortalWallpaper::FileName;
  EXPECT_EQ(Contents(file), "the picture");
  const auto calls = bus->Calls(PortalName, PortalPath, "SetWallpaperURI");
  ASSERT_EQ(calls.size(), 1u);
  // The first argument is the parent window, the second the picture's address, here a file URL.
  EXPECT_EQ(calls[0][1].get<std::string>(), Platform::Desktop::FileUrl(file));

  // A picture that cannot be written never reaches the portal: a folder, not empty, stands where it would go.
  std::filesystem::remove(file);
  // A folder with something in it cannot be replaced by a file, so the write fails before any
  // portal call.
  std::filesystem::create_directories(file / "in the way");
  const WallpaperAnswer failed = SetWallpaper("another");
  EXPECT_EQ(failed.Result, WallpaperAnswer::State::Failed);
  EXPECT_FALSE(failed.Message.empty());
  // Still the one call from the first picture.
  EXPECT_EQ(bus->Calls(PortalName, PortalPath, "SetWallpaperURI").size(), 1u);
}

}  // namespace
}  // namespace Services
