#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/session_bus.h"

namespace sdbus {
class IProxy;
}

namespace Platform {

/// What a desktop notification shows.
struct DesktopNotification {
  std::string Title;
  std::string Body;
  /// An icon name of the desktop's theme, or an absolute path to a picture; may be empty.
  std::string Icon;
  /// The desktop file of the program without ".desktop", so the desktop can group its notifications.
  std::string DesktopEntry;
};

/// The desktop's notification server (org.freedesktop.Notifications) as this program uses it: show, close, and hear
/// of a click. Every answer and click arrives on the bus's thread.
class DesktopNotifications {
 public:
  static constexpr const char* ServiceName = "org.freedesktop.Notifications";

  /// Listens for clicks at once: a round trip to the bus, so made at start-up.
  explicit DesktopNotifications(std::shared_ptr<SessionBus> bus);
  ~DesktopNotifications();
  DesktopNotifications(const DesktopNotifications&) = delete;
  DesktopNotifications& operator=(const DesktopNotifications&) = delete;

  /// Asks the server to show `notification`, clickable as a whole. `done` once, with the server's id of it.
  void Show(const DesktopNotification& notification, std::function<void(BusOutcome<std::uint32_t>)> done);
  /// Takes a shown notification down; one the server no longer shows is no error.
  void Close(std::uint32_t id, std::function<void(BusOutcome<bool>)> done = {});

  /// `clicked(id)` for each notification of this connection that the user activates from now on; any thread.
  void OnClicked(std::function<void(std::uint32_t id)> clicked);

 private:
  struct Clicks;

  std::shared_ptr<SessionBus> bus_;
  std::unique_ptr<sdbus::IProxy> proxy_;
  std::shared_ptr<Clicks> clicks_;
  std::unique_ptr<void, std::function<void(void*)>> match_;
};

}  // namespace Platform
