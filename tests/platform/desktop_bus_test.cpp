/*
 * Runs notifications, the wallpaper portal and the single-instance handover against a private bus
 * daemon whose services are mocks. Each fixture test gets its own bus, starts just the services it
 * needs, acts through a connection from `Connect()`, and reads back the calls the mock recorded.
 * Answers come through callbacks at a later time, so the tests collect them in `Received` and poll
 * for them. Objects built on a null connection answer before the call returns, and there plain
 * locals are enough.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>

#include <fmt/core.h>

#include "platform/app_instance.h"
#include "platform/desktop_notifications.h"
#include "platform/private_bus.h"
#include "platform/scoped_variable.h"
#include "platform/wallpaper_portal.h"

namespace Platform {
namespace {

using Testing::PrivateBus;
using Testing::WaitFor;

/// Something the bus's thread hands over, read by the test's thread.
template <class T>
class Received {
 public:
  void Set(T value) {
    std::lock_guard lock(mutex_);
    values_.push_back(std::move(value));
  }
  // Returns a copy made under the lock, so the caller can go through it while the other thread
  // adds more.
  std::vector<T> All() {
    std::lock_guard lock(mutex_);
    return values_;
  }
  // Waits for at least `count` values; a test that needs an exact number compares `All()`
  // afterwards. The lock is left to `All()`, since taking this mutex twice on one thread would
  // hang.
  bool WaitForCount(std::size_t count) {
    return WaitFor([&] { return All().size() >= count; });
  }

 private:
  // Guards `values_`.
  std::mutex mutex_;
  std::vector<T> values_;
};

class DesktopBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test's body from running, so a body can use `bus` without
    // checking that it is there.
    if (const std::string missing = PrivateBus::Missing(); !missing.empty()) GTEST_SKIP() << missing;
    bus.emplace();
  }

  // Built late, because the constructor starts a daemon and throws if it cannot. As a member of
  // the fixture it outlives the body's locals, so their connections close before the daemon is
  // stopped.
  std::optional<PrivateBus> bus;
};

TEST(SessionBus, NoBusIsAClearFailure) {
  // With the variable unset and the runtime folder pointing nowhere, the session bus of whoever
  // runs the tests cannot answer in place of the missing one.
  Testing::ScopedVariable unset("DBUS_SESSION_BUS_ADDRESS", nullptr);
  Testing::ScopedVariable runtime("XDG_RUNTIME_DIR", "/nonexistent");
  for (const char* address : {"", "unix:path=/nonexistent/tessary-bus"}) {
    std::string error;
    EXPECT_EQ(SessionBus::Connect(address, &error), nullptr) << address;
    EXPECT_TRUE(error.starts_with("no session bus")) << error;
  }
}

TEST_F(DesktopBusTest, WithoutTheVariableTheUsersBusIsFoundInTheRuntimeFolder) {
  Testing::ScopedVariable unset("DBUS_SESSION_BUS_ADDRESS", nullptr);
  // The private daemon's socket is the file `bus` in this folder, the same name a user's bus has
  // in the real runtime folder.
  Testing::ScopedVariable runtime("XDG_RUNTIME_DIR", bus->Folder().c_str());
  std::string error;
  const auto connection = SessionBus::Connect({}, &error);
  ASSERT_NE(connection, nullptr) << error;
  // The daemon gives each connection a unique name that starts with a colon, so this shows that
  // the connection was really registered.
  EXPECT_TRUE(connection->UniqueName().starts_with(":")) << connection->UniqueName();
}

TEST_F(DesktopBusTest, NotificationIsShownAndItsClickHeard) {
  bus->StartNotificationServer();
  DesktopNotifications notifications(bus->Connect());
  Received<std::uint32_t> clicks;
  notifications.OnClicked([&](std::uint32_t id) { clicks.Set(id); });
  Received<BusOutcome<std::uint32_t>> shown;
  notifications.Show({.Title = "Tessary", .Body = "Time to paint", .DesktopEntry = AppInstance::Id},
                     [&](BusOutcome<std::uint32_t> outcome) { shown.Set(outcome); });
  // The id is known only once the server has answered, and both the signals and Close below need
  // it.
  ASSERT_TRUE(shown.WaitForCount(1));
  const auto outcome = shown.All().front();
  ASSERT_TRUE(outcome.Ok()) << outcome.ErrorMessage;

  const auto calls = bus->Calls(DesktopNotifications::ServiceName, "/org/freedesktop/Notifications", "Notify");
  ASSERT_EQ(calls.size(), 1u);
  // Notify's arguments are, from 0: program name, replaced id, icon, title, body, actions, hints
  // and timeout.
  EXPECT_EQ(calls[0][3].get<std::string>(), "Tessary");
  EXPECT_EQ(calls[0][4].get<std::string>(), "Time to paint");
  // The list alternates keys and labels; `default` is the key that stands for a click on the
  // notification itself.
  const auto actions = calls[0][5].get<std::vector<std::string>>();
  EXPECT_NE(std::find(actions.begin(), actions.end(), "default"), actions.end());

  // Another button of the same notification is no click on it; only the notification itself opens the game.
  for (const char* action : {"dismiss-all", "default"})
    bus->EmitSignal(DesktopNotifications::ServiceName, "/org/freedesktop/Notifications",
                    "org.freedesktop.Notifications", "ActionInvoked", "us",
                    {sdbus::Variant(outcome.Value), sdbus::Variant(std::string(action))});
  // The mock sends `dismiss-all` first, so had it counted as a click it would be in the list ahead
  // of this one, and the comparison below would fail.
  ASSERT_TRUE(clicks.WaitForCount(1));
  EXPECT_EQ(clicks.All(), std::vector<std::uint32_t>{outcome.Value});

  notifications.Close(outcome.Value);
  // Close reports nothing back here, so the test polls the mock's record until the call turns up.
  EXPECT_TRUE(WaitFor([&] {
    return bus->Calls(DesktopNotifications::ServiceName, "/org/freedesktop/Notifications", "CloseNotification")
               .size() == 1;
  }));
}

TEST_F(DesktopBusTest, NotificationWithoutServerSaysTheServiceIsMissing) {
  DesktopNotifications notifications(bus->Connect());
  Received<BusOutcome<std::uint32_t>> shown;
  notifications.Show({.Title = "Tessary"}, [&](BusOutcome<std::uint32_t> outcome) { shown.Set(outcome); });
  ASSERT_TRUE(shown.WaitForCount(1));
  // Nothing on the private bus can be activated on demand, so the call fails with an error name
  // that tells a missing service from other failures.
  EXPECT_TRUE(IsMissingService(shown.All().front().ErrorName)) << shown.All().front().ErrorName;

  // Without a connection the callback runs inside Show, so a plain bool is read right after it
  // with no wait.
  DesktopNotifications unconnected(nullptr);
  bool answered = false;
  unconnected.Show({.Title = "Tessary"}, [&](BusOutcome<std::uint32_t> outcome) { answered = !outcome.Ok(); });
  EXPECT_TRUE(answered);
}

/// The portal's answer to a wallpaper request: the code of a mock method that makes the request object, answers
/// `response` on it, and returns its path.
std::string PortalAnswers(const std::string& requestPath, int response, bool later) {
  // Doubled braces are fmt's escape for single ones: `ua{{sv}}` reaches Python as `ua{sv}`, while
  // the lone `{}` takes the response, giving `dbus.UInt32(1)` for 1. The text refers to the path
  // as `p`, which both variants below have to define.
  const std::string emit = fmt::format(
      "objects[p].EmitSignal('org.freedesktop.portal.Request', 'Response', 'ua{{sv}}', "
      "[dbus.UInt32({}), dbus.Dictionary({{}}, signature='sv')])",
      response);
  // `requestPath` is a Python expression, quotes included, evaluated in the mock. Answering at
  // once emits the signal before `ret` is set, so it leaves ahead of the method's reply. Answering
  // later hands it to a 200 ms timer: `p=path` keeps the path for the lambda, and the false value
  // at its end stops GLib from repeating it.
  return fmt::format(
      "path = {}\n"
      "self.AddObject(path, 'org.freedesktop.portal.Request', {{}}, [])\n"
      "{}\n"
      "ret = dbus.ObjectPath(path)\n",
      requestPath,
      later ? "from gi.repository import GLib\nGLib.timeout_add(200, lambda p=path: " + emit + " and False)"
            : "p = path\n" + emit);
}

TEST_F(DesktopBusTest, WallpaperFollowsThePortalsResponse) {
  bus->StartPortal();
  const auto connection = bus->Connect();
  // Portals build request paths from the caller's unique name without its colon and with dots as
  // underscores: `:1.42` becomes `1_42`.
  std::string sender = connection->UniqueName().substr(1);
  std::replace(sender.begin(), sender.end(), '.', '_');
  // `args[2]` is the options dictionary of the call, where the caller puts the token that ends the
  // path.
  const std::string foreseen = "'/org/freedesktop/portal/desktop/request/" + sender + "/' + args[2]['handle_token']";
  struct Case {
    int Response;
    bool Later;
    std::string Path;
    WallpaperResult Expected;
  };
  // The portal may answer before its reply is even sent, on the path foreseen from the token, or on a path of its
  // own choosing later.
  const Case cases[] = {{0, false, foreseen, WallpaperResult::Set},
                        {1, false, foreseen, WallpaperResult::Cancelled},
                        {2, false, foreseen, WallpaperResult::Failed},
                        {0, true, "'/org/freedesktop/portal/desktop/request/elsewhere/' + args[2]['handle_token']",
                         WallpaperResult::Set}};
  // One portal object serves all the cases in turn, so an outcome must not leak from one request
  // into the next.
  WallpaperPortal portal(connection);
  for (const Case& c : cases) {
    // Adding the method again replaces the one of the previous case, so each request meets its own
    // script.
    bus->AddMethod(WallpaperPortal::ServiceName, WallpaperPortal::ObjectPath, "org.freedesktop.portal.Wallpaper",
                   "SetWallpaperURI", "ssa{sv}", "o", PortalAnswers(c.Path, c.Response, c.Later));
    // Fresh for each case, so that waiting for one answer cannot be satisfied by an earlier one.
    Received<WallpaperOutcome> answers;
    portal.SetFile("/tmp/tessary wallpaper.png", [&](WallpaperOutcome outcome) { answers.Set(outcome); });
    ASSERT_TRUE(answers.WaitForCount(1)) << c.Response;
    EXPECT_EQ(answers.All().front().Result, c.Expected) << c.Response << " " << c.Later;
    if (c.Expected != WallpaperResult::Set) EXPECT_FALSE(answers.All().front().Message.empty());
  }
  // The mock's record runs over all the cases, one call for each; the first is enough to check the
  // arguments.
  const auto calls = bus->Calls(WallpaperPortal::ServiceName, WallpaperPortal::ObjectPath, "SetWallpaperURI");
  ASSERT_EQ(calls.size(), std::size(cases));
  // Argument 1 is the file as a URL, so the space in its name has to arrive as `%20`.
  EXPECT_EQ(calls[0][1].get<std::string>(), "file:///tmp/tessary%20wallpaper.png");
  const auto options = calls[0][2].get<std::map<std::string, sdbus::Variant>>();
  EXPECT_EQ(options.at("set-on").get<std::string>(), "both");
  EXPECT_FALSE(options.at("show-preview").get<bool>());
}

TEST_F(DesktopBusTest, WallpaperWithoutPortalIsUnsupported) {
  const auto connection = bus->Connect();
  {
    // No service has the portal's name yet, so the call itself fails, and that must read as
    // unsupported rather than failed.
    WallpaperPortal portal(connection);
    Received<WallpaperOutcome> answers;
    portal.SetFile("/tmp/w.png", [&](WallpaperOutcome outcome) { answers.Set(outcome); });
    ASSERT_TRUE(answers.WaitForCount(1));
    EXPECT_EQ(answers.All().front().Result, WallpaperResult::Unsupported) << answers.All().front().Message;
  }
  {
    // A portal that offers no wallpapers.
    bus->StartPortal();
    WallpaperPortal portal(connection);
    Received<WallpaperOutcome> answers;
    portal.SetFile("/tmp/w.png", [&](WallpaperOutcome outcome) { answers.Set(outcome); });
    ASSERT_TRUE(answers.WaitForCount(1));
    EXPECT_EQ(answers.All().front().Result, WallpaperResult::Unsupported) << answers.All().front().Message;
  }
  WallpaperPortal unconnected(nullptr);
  // Stays empty if the callback does not run inside SetFile, and then the comparison below fails.
  std::optional<WallpaperResult> result;
  unconnected.SetFile("/tmp/w.png", [&](WallpaperOutcome outcome) { result = outcome.Result; });
  EXPECT_EQ(result, WallpaperResult::Unsupported);
}

TEST_F(DesktopBusTest, BusGoingAwayFailsTheCallsButNotTheProgram) {
  bus->StartNotificationServer();
  bus->StartPortal();
  // A portal that takes the request and never answers it.
  bus->AddMethod(WallpaperPortal::ServiceName, WallpaperPortal::ObjectPath, "org.freedesktop.portal.Wallpaper",
                 "SetWallpaperURI", "ssa{sv}", "o",
                 "ret = dbus.ObjectPath('/org/freedesktop/portal/desktop/request/x/y')");
  const auto connection = bus->Connect();
  DesktopNotifications notifications(connection);
  WallpaperPortal portal(connection);
  Received<WallpaperOutcome> waiting;
  portal.SetFile("/tmp/w.png", [&](WallpaperOutcome outcome) { waiting.Set(outcome); });
  // Waits until the mock has recorded the call, so the request is pending when the daemon stops.
  // Stopping sooner could test only a call that was not delivered.
  ASSERT_TRUE(WaitFor([&] {
    return bus->Calls(WallpaperPortal::ServiceName, WallpaperPortal::ObjectPath, "SetWallpaperURI").size() == 1;
  }));
  bus->StopDaemon();
  // No Response signal can come any more, so the loss of the connection itself has to end the
  // waiting request.
  ASSERT_TRUE(waiting.WaitForCount(1));
  EXPECT_EQ(waiting.All().front().Result, WallpaperResult::Failed);
  EXPECT_FALSE(connection->Connected());

  Received<BusOutcome<std::uint32_t>> shown;
  notifications.Show({.Title = "Tessary"}, [&](BusOutcome<std::uint32_t> outcome) { shown.Set(outcome); });
  ASSERT_TRUE(shown.WaitForCount(1));
  // A call made after the loss must still be answered, with an error, or its caller would wait for
  // ever.
  EXPECT_FALSE(shown.All().front().Ok());
  Received<WallpaperOutcome> later;
  portal.SetFile("/tmp/w.png", [&](WallpaperOutcome outcome) { later.Set(outcome); });
  ASSERT_TRUE(later.WaitForCount(1));
  // Failed, not Unsupported: a lost bus says nothing about whether the desktop has a portal.
  EXPECT_EQ(later.All().front().Result, WallpaperResult::Failed);
  EXPECT_FALSE(later.All().front().Message.empty());
}

TEST_F(DesktopBusTest, SecondCopyHandsItsLinksToTheFirst) {
  Received<std::vector<std::string>> opened;
  // Held by pointer so that the test can end the first copy while the second lives on.
  auto first = std::make_unique<AppInstance>(bus->Connect(),
                                             [&](std::vector<std::string> links) { opened.Set(std::move(links)); });
  ASSERT_EQ(first->GetRole(), AppInstance::Role::Primary);

  AppInstance second(bus->Connect(), {});
  ASSERT_EQ(second.GetRole(), AppInstance::Role::Secondary);
  std::string error;
  EXPECT_TRUE(second.HandOver({"tessary://link?t=gift&z=AA"}, &error)) << error;
  // An empty list is handed over too: a second launch without a link still reaches the first copy.
  EXPECT_TRUE(second.HandOver({}, &error)) << error;
  ASSERT_TRUE(opened.WaitForCount(2));
  EXPECT_EQ(opened.All(), (std::vector<std::vector<std::string>>{{"tessary://link?t=gift&z=AA"}, {}}));

  // Once the first copy is gone, the next launch is the first.
  first.reset();
  // `second` is still connected here, so a new Primary also shows that a secondary copy does not
  // queue for the name.
  AppInstance third(bus->Connect(), {});
  EXPECT_EQ(third.GetRole(), AppInstance::Role::Primary);
  // Only a secondary copy has someone to hand links to, so the primary refuses.
  EXPECT_FALSE(third.HandOver({"tessary://x"}, &error));
}

TEST(AppInstance, WithoutBusRunsAlone) {
  AppInstance alone(nullptr, {});
  // Having no bus is a role of its own and not an error; just the handover fails, with a message.
  EXPECT_EQ(alone.GetRole(), AppInstance::Role::Alone);
  std::string error;
  EXPECT_FALSE(alone.HandOver({"tessary://x"}, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace Platform
